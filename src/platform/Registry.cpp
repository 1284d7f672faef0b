#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace kv {

namespace {

QString formatKey()
{
    return QStringLiteral("korvane-registry");
}
constexpr int kFormatVersion = 1;

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "a\\b\" -> "a\b": empty components are dropped.
QString normalized(const QString& path)
{
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

QString parentOf(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(u'\\');
    return cut < 0 ? QString() : path.left(cut);
}

bool isBelow(const QString& path, const QString& ancestor)
{
    if (ancestor.isEmpty())
        return !path.isEmpty();
    return path.size() > ancestor.size() && path.at(ancestor.size()) == u'\\' &&
           sameName(path.left(ancestor.size()), ancestor);
}

QString typeName(Registry::ValueType type)
{
    return type == Registry::ValueType::Integer ? QStringLiteral("REG_DWORD") : QStringLiteral("REG_SZ");
}

std::string quoted(const QString& name)
{
    return ("'" + name + "'").toStdString();
}

}  // namespace

Registry::Registry(const QString& filePath) : filePath_(filePath.isEmpty() ? defaultFilePath() : filePath) {}

QString Registry::defaultFilePath()
{
    const QString fromEnvironment = qEnvironmentVariable("KORVANE_REGISTRY");
    if (!fromEnvironment.trimmed().isEmpty())
        return fromEnvironment;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("korvane/registry.json"));
}

QString Registry::resolve(const QString& key) const
{
    if (key.startsWith(u'\\') || current_.isEmpty())
        return normalized(key);
    return normalized(current_ + u'\\' + key);
}

// Re-reads the file when its content differs from what was last loaded or saved.
void Registry::refresh()
{
    QFile file(filePath_);
    QByteArray bytes;
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw RegistryError("Cannot read the registry file " + filePath_.toStdString() + ": " +
                                file.errorString().toStdString());
        bytes = file.readAll();
    }
    if (loaded_ && bytes == loadedBytes_)
        return;
    parse(bytes);
    loadedBytes_ = bytes;
    loaded_ = true;
}

void Registry::parse(const QByteArray& bytes)
{
    keys_.clear();
    if (bytes.trimmed().isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (document.isNull() || !document.isObject() ||
        document.object().value(formatKey()).toInt() != kFormatVersion)
        throw RegistryError("The registry file " + filePath_.toStdString() +
                            " is not a registry file: " + error.errorString().toStdString());
    for (const QJsonValue& keyJson : document.object().value(QStringLiteral("keys")).toArray()) {
        const QJsonObject keyObject = keyJson.toObject();
        Key& key = ensureKey(normalized(keyObject.value(QStringLiteral("path")).toString()));
        for (const QJsonValue& valueJson : keyObject.value(QStringLiteral("values")).toArray()) {
            const QJsonObject valueObject = valueJson.toObject();
            Value value;
            value.name = valueObject.value(QStringLiteral("name")).toString();
            if (valueObject.value(QStringLiteral("type")).toString() == typeName(ValueType::Integer)) {
                value.type = ValueType::Integer;
                value.number = static_cast<qint32>(valueObject.value(QStringLiteral("data")).toInteger());
            } else {
                value.text = valueObject.value(QStringLiteral("data")).toString();
            }
            key.values.push_back(value);
        }
    }
}

void Registry::save()
{
    QJsonArray keysJson;
    for (const Key& key : keys_) {
        QJsonArray valuesJson;
        for (const Value& value : key.values) {
            QJsonObject valueObject{{QStringLiteral("name"), value.name},
                                    {QStringLiteral("type"), typeName(value.type)}};
            if (value.type == ValueType::Integer)
                valueObject.insert(QStringLiteral("data"), value.number);
            else
                valueObject.insert(QStringLiteral("data"), value.text);
            valuesJson.append(valueObject);
        }
        keysJson.append(
            QJsonObject{{QStringLiteral("path"), key.path}, {QStringLiteral("values"), valuesJson}});
    }
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{formatKey(), kFormatVersion}, {QStringLiteral("keys"), keysJson}})
            .toJson(QJsonDocument::Indented);

    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw RegistryError("Cannot write the registry file " + filePath_.toStdString() + ": " +
                            file.errorString().toStdString());
    loadedBytes_ = bytes;
    loaded_ = true;
}

Registry::Key* Registry::findKey(const QString& path)
{
    auto it =
        std::find_if(keys_.begin(), keys_.end(), [&](const Key& key) { return sameName(key.path, path); });
    return it == keys_.end() ? nullptr : &*it;
}

// The key and every missing parent, as creating a registry key does. Only
// called with normalized paths.
Registry::Key& Registry::ensureKey(const QString& path)
{
    if (Key* key = findKey(path))
        return *key;
    if (!path.isEmpty())
        ensureKey(parentOf(path));
    keys_.push_back(Key{path, {}});
    return keys_.back();
}

Registry::Value* Registry::findValue(const QString& name)
{
    Key* key = findKey(current_);
    if (!key)
        return nullptr;
    auto it = std::find_if(key->values.begin(), key->values.end(),
                           [&](const Value& value) { return sameName(value.name, name); });
    return it == key->values.end() ? nullptr : &*it;
}

void Registry::setValue(const QString& name, ValueType type, const QString& text, qint32 number)
{
    refresh();
    Key& key = ensureKey(current_);  // the open key may have been deleted meanwhile
    Value* value = findValue(name);
    if (value && value->type == type && value->text == text && value->number == number)
        return;  // nothing changes: spare the file a rewrite
    if (!value) {
        key.values.push_back(Value{name, type, {}, 0});
        value = &key.values.back();
    }
    value->type = type;
    value->text = text;
    value->number = number;
    save();
}

bool Registry::openKey(const QString& key, bool canCreate)
{
    const QString path = resolve(key);
    if (canCreate) {
        if (!createKey(u'\\' + path))
            return false;
    } else if (!keyExists(u'\\' + path)) {
        return false;
    }
    current_ = findKey(path) ? findKey(path)->path : path;
    return true;
}

void Registry::closeKey()
{
    current_.clear();
}

bool Registry::keyExists(const QString& key)
{
    refresh();
    const QString path = resolve(key);
    return path.isEmpty() || findKey(path) != nullptr;
}

bool Registry::createKey(const QString& key)
{
    refresh();
    const QString path = resolve(key);
    if (path.isEmpty() || findKey(path))
        return true;
    ensureKey(path);
    save();
    return true;
}

bool Registry::deleteKey(const QString& key)
{
    refresh();
    const QString path = resolve(key);
    if (path.isEmpty() || !findKey(path))
        return false;
    std::erase_if(keys_, [&](const Key& k) { return sameName(k.path, path) || isBelow(k.path, path); });
    save();
    return true;
}

QStringList Registry::keyNames()
{
    refresh();
    const qsizetype prefix = current_.isEmpty() ? 0 : current_.size() + 1;
    QStringList names;
    for (const Key& key : keys_) {
        const QString relative = key.path.mid(prefix);
        if (isBelow(key.path, current_) && !relative.contains(u'\\'))
            names << relative;
    }
    return names;
}

bool Registry::valueExists(const QString& name)
{
    return valueType(name) != ValueType::None;
}

Registry::ValueType Registry::valueType(const QString& name)
{
    refresh();
    const Value* value = findValue(name);
    return value ? value->type : ValueType::None;
}

QStringList Registry::valueNames()
{
    refresh();
    QStringList names;
    if (const Key* key = findKey(current_))
        for (const Value& value : key->values)
            names << value.name;
    return names;
}

bool Registry::deleteValue(const QString& name)
{
    refresh();
    Key* key = findKey(current_);
    if (!key)
        return false;
    const auto removed = std::erase_if(key->values, [&](const Value& v) { return sameName(v.name, name); });
    if (removed == 0)
        return false;
    save();
    return true;
}

QString Registry::readString(const QString& name)
{
    refresh();
    const Value* value = findValue(name);
    if (!value)
        return QString();
    if (value->type != ValueType::String)
        throw RegistryError("Invalid data type for " + quoted(name));
    return value->text;
}

void Registry::writeString(const QString& name, const QString& value)
{
    setValue(name, ValueType::String, value, 0);
}

int Registry::readInteger(const QString& name)
{
    refresh();
    const Value* value = findValue(name);
    if (!value)
        throw RegistryError("Failed to get data for " + quoted(name));
    if (value->type != ValueType::Integer)
        throw RegistryError("Invalid data type for " + quoted(name));
    return value->number;
}

void Registry::writeInteger(const QString& name, int value)
{
    setValue(name, ValueType::Integer, QString(), value);
}

bool Registry::readBool(const QString& name)
{
    return readInteger(name) != 0;
}

void Registry::writeBool(const QString& name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

}  // namespace kv
