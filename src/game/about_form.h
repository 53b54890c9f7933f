// The about box: the program's picture, its name with a shadow, and its version.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screen.h"

namespace ruzoror::game {

class Program;

inline constexpr const char* ProductVersion = "1.7";
inline constexpr const char* AboutPicture = "ty/about.bmp";

class TfrmAbout : public platform::Form {
 public:
  // The picture is read once, as the window is made.
  TfrmAbout(Program& program, platform::Screen& screen);

  platform::Panel Panel1{"Panel1", this};
  // A lowered bevel framing the picture, which stands over it.
  platform::Panel PictureFrame{"PictureFrame", &Panel1};
  platform::Image ProgramIcon{"ProgramIcon", &Panel1};
  // The navy copy stands one pixel right of and below the red one: the red name's shadow.
  platform::Label ProductShadow{"ProductShadow", &Panel1};
  platform::Label ProductName{"ProductName", &Panel1};
  platform::Label Version{"Version", &Panel1};
  platform::Button OKButton{"OKButton", this};
};

}  // namespace ruzoror::game
