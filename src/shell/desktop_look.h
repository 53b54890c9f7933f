// The desktop's look as the desktop portal tells it over the session's D-Bus: dark or light
// (the freedesktop appearance setting "color-scheme"), and high contrast (the portal's own
// "contrast" where it has one, GNOME's "high-contrast" setting through it where not). Asked once
// without waiting, then followed as the portal reports changes. No portal, a slow one or one
// that answers nonsense leaves the look light and of normal contrast.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/desktop.h"

class QDBusMessage;

namespace ruzoror::shell {

class DesktopLookWatcher : public QObject {
  Q_OBJECT

 public:
  explicit DesktopLookWatcher(QObject* parent = nullptr);
  platform::DesktopLook look() const;
  // Runs whenever the look changes.
  std::function<void()> changed;

  // A setting the portal gave, read or changed: the ones of the look are taken, any other (or
  // a value of the wrong type) is passed over.
  void take(const QString& group, const QString& key, const QVariant& value);

 public slots:
  // The portal's SettingChanged signal, taken whole: D-Bus delivers signals to public slots
  // only, and Qt 6.4 will not connect one to a slot taking a QDBusVariant.
  void settingChanged(const QDBusMessage& message);

 private:
  bool dark_ = false;
  bool portalContrast_ = false;
  bool gnomeContrast_ = false;
};

}  // namespace ruzoror::shell
