/*
 * Keeps the desktop's dark and high-contrast flags from the desktop portal on the session bus. The
 * constructor subscribes to the portal's SettingChanged signal and sends one asynchronous Read for
 * each of three settings. Read replies and change signals both end in take, which unwraps the
 * value and sets one of three flags. take calls changed only when the combined look actually
 * differs. Without a session bus, or with an unconnected one, the constructor stops early and all
 * flags stay false.
 */
#include "shell/desktop_look.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace ruzoror::shell {

namespace {
constexpr const char* Portal = "org.freedesktop.portal.Desktop";
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* Settings = "org.freedesktop.portal.Settings";
constexpr const char* Appearance = "org.freedesktop.appearance";
constexpr const char* GnomeAccessibility = "org.gnome.desktop.a11y.interface";
// A portal that has not answered by then is taken to have nothing to say.
constexpr int ReadTimeoutMilliseconds = 3000;

// The portal wraps a value in one variant (in two, for Read): the value itself.
QVariant unwrapped(QVariant value) {
  // Stops at the first value that is not a QDBusVariant, at most four layers down, so a value
  // wrapped once or twice comes out the same.
  for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
    value = qvariant_cast<QDBusVariant>(value).variant();
  return value;
}
}  // namespace

DesktopLookWatcher::DesktopLookWatcher(QObject* parent) : QObject(parent) {
  // Without a session bus there is no portal to ask (and nothing may be started to find one).
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // Connected before the reads go out, so a change reported while they are still pending is taken
  // too.
  bus.connect(Portal, PortalPath, Settings, "SettingChanged", this,
              SLOT(settingChanged(QDBusMessage)));
  const std::pair<const char*, const char*> keys[] = {
      {Appearance, "color-scheme"}, {Appearance, "contrast"}, {GnomeAccessibility, "high-contrast"}};
  for (const auto& [group, key] : keys) {
    QDBusMessage read = QDBusMessage::createMethodCall(Portal, PortalPath, Settings, "Read");
    read << QString(group) << QString(key);
    // The watcher is parented to this object and frees itself with deleteLater once its reply has
    // arrived.
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(read, ReadTimeoutMilliseconds), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, group = QString(group), key = QString(key)](QDBusPendingCallWatcher* call) {
              const QDBusPendingReply<QDBusVariant> reply = *call;
              // An error or a timeout passes nothing, which leaves that flag at false.
              if (!reply.isError()) take(group, key, reply.argumentAt(0));
              call->deleteLater();
            });
  }
}

platform::DesktopLook DesktopLookWatcher::look() const {
  // High contrast when either source says so: portal contrast 0 with GNOME high-contrast true
  // still gives high contrast.
  return {dark_, portalContrast_ || gnomeContrast_};
}

void DesktopLookWatcher::settingChanged(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  // SettingChanged carries the namespace, the key and the value; a message of any other shape is
  // ignored.
  if (arguments.size() != 3) return;
  take(arguments[0].toString(), arguments[1].toString(), arguments[2]);
}

void DesktopLookWatcher::take(const QString& group, const QString& key, const QVariant& given) {
  const QVariant value = unwrapped(given);
  // Taken before the flag changes, so that a setting repeated with the same value can be told
  // apart from a real change.
  const platform::DesktopLook before = look();
  if (group == Appearance && (key == "color-scheme" || key == "contrast")) {
    // 0 no preference, 1 dark (or high contrast), 2 light.
    if (value.metaType() != QMetaType::fromType<uint>()) return;
    (key == "color-scheme" ? dark_ : portalContrast_) = value.toUInt() == 1;
  } else if (group == GnomeAccessibility && key == "high-contrast") {
    if (value.metaType() != QMetaType::fromType<bool>()) return;
    gnomeContrast_ = value.toBool();
  } else {
    return;
  }
  // Both conditions must hold: the look must have changed and a callback must be set. For example,
  // color-scheme 2 followed by 0 leaves dark_ false and calls nothing.
  if (look() != before && changed) changed();
}

}  // namespace ruzoror::shell
