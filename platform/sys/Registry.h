#pragma once
// The few registry keys the suite keeps (installed editions, the user's details, the common
// documents folder), stored in a CP932 ini-style file under the user's configuration folder: one
// section per key path, one line per value.
//
// Key paths are written the Windows way: "HKEY_LOCAL_MACHINE\\SOFTWARE\\VORN\\…" ("HKLM\\…" and
// "HKCU\\…" are accepted; a path without a root is under HKEY_LOCAL_MACHINE). Names compare
// without regard to ASCII case. An empty value name is the key's default value.
#include <QString>
#include <QStringList>

namespace psys {

// False (out untouched) when the key or the value is missing.
bool RegReadString(const QString& keyPath, const QString& valueName, QString& out);
// Creates the key (and so its parents) when missing.
bool RegWriteString(const QString& keyPath, const QString& valueName, const QString& value);
bool RegDeleteValue(const QString& keyPath, const QString& valueName);
// Names of the direct subkeys, in the order they were first written.
QStringList RegEnumKeys(const QString& keyPath);
// Names of the key's values.
QStringList RegEnumValues(const QString& keyPath);
// A key exists when it was created or has a subkey.
bool RegKeyExists(const QString& keyPath);
bool RegCreateKey(const QString& keyPath);
// Deletes the key with its values and subkeys.
bool RegDeleteKey(const QString& keyPath);

// The store's file; by default <config folder>/vorn/registry.ini.
void setRegistryFile(const QString& path);
QString registryFile();

} // namespace psys
