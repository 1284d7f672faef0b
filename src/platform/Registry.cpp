/*
 * Keeps a tree of keys holding string and integer values in one JSON file. Calls that read or
 * change the tree go through refresh() first, which compares the file's stamp with the one last
 * loaded and, when they differ, takes the tree from the process-wide cache or parses the file.
 * keys_ is a flat list and index_ maps each lower-cased path to its position there, so the two
 * must change together. Writers end in changed(), which saves at once or, inside a RegistryBatch,
 * leaves the save to the end of the outermost batch.
 */
#include "platform/Registry.h"

#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QDebug>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

// Member of the JSON root that marks the file as a registry; its value is the format version that
// parse() insists on.
QString formatKey()
{
    return QStringLiteral("korvane-registry");
}
constexpr int kFormatVersion = 1;

bool sameRegistryName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "a\\b\" -> "a\b": empty components are dropped.
QString normalized(const QString& path)
{
    // Most paths (every one a save wrote) have no empty component: they are
    // kept as they are, without splitting and joining them again.
    if (!path.startsWith(u'\\') && !path.endsWith(u'\\') && !path.contains(QLatin1String("\\\\")))
        return path;
    // Leading, trailing and doubled backslashes all vanish here, so a lone "\" becomes the empty
    // path, which is the root.
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

// The index's spelling of a path or name: lower case, as QString::toLower
// gives it. Paths are nearly always ASCII, lowered here without the Unicode
// tables; `ascii` says whether this one was (then the lowered text of any
// prefix is the prefix of the lowered text).
QString lowered(const QString& path, bool* ascii = nullptr)
{
    const QChar* const chars = path.constData();
    const qsizetype size = path.size();
    bool upper = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c >= 0x80) {
            if (ascii)
                *ascii = false;
            // Outside ASCII the lowered text may differ in length from the original, so the caller
            // may not cut it by the original's positions.
            return path.toLower();
        }
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (ascii)
        *ascii = true;
    // Nothing to lower: returning the path itself shares its data instead of allocating a copy.
    if (!upper)
        return path;
    QString lower(size, Qt::Uninitialized);
    QChar* const out = lower.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
    }
    return lower;
}

// Only spaces, tabs and line ends (as QByteArray::trimmed() sees them).
bool blank(const QByteArray& bytes)
{
    // No bytes at all also count as blank, so parse() takes an empty file as an empty registry.
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
}

QString parentOf(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(u'\\');
    // "a\b" gives "a", and "a" gives the empty root path.
    return cut < 0 ? QString() : path.left(cut);
}

bool isBelow(const QString& path, const QString& ancestor)
{
    // Every key but the root itself is below the root. For other ancestors the character after the
    // prefix must be a backslash: "ab" is not below "a", while "A\b" is.
    if (ancestor.isEmpty())
        return !path.isEmpty();
    return path.size() > ancestor.size() && path.at(ancestor.size()) == u'\\' &&
           sameRegistryName(path.left(ancestor.size()), ancestor);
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

// Only the path is settled here; the file is first touched by a call that needs the tree.
Registry::Registry(const QString& filePath) : filePath_(filePath.isEmpty() ? defaultFilePath() : filePath) {}

QString Registry::defaultFilePath()
{
    const QString fromEnvironment = qEnvironmentVariable("KORVANE_REGISTRY");
    // A variable holding only spaces counts as unset, but any other value is used untrimmed.
    if (!fromEnvironment.trimmed().isEmpty())
        return fromEnvironment;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("korvane/registry.json"));
}

QString Registry::resolve(const QString& key) const
{
    // A leading backslash makes a key absolute; otherwise it is relative to the open key. With "a"
    // open, "b" gives "a\b" and "\b" gives "b".
    if (key.startsWith(u'\\') || current_.isEmpty())
        return normalized(key);
    return normalized(current_ + u'\\' + key);
}

namespace {

// What identifies one version of the file: a save renames a new file into
// place, so its inode changes even when size and time do not.
QByteArray fileStamp(const QString& path, bool* exists, bool* isFolder)
{
    struct stat st {};
    *exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    *isFolder = *exists && S_ISDIR(st.st_mode);
    // A missing file has a stamp of its own, so its appearance or removal is noticed like any
    // other change.
    if (!*exists)
        return QByteArray("none");
    return QByteArray::number(qulonglong(st.st_ino)) + ':' + QByteArray::number(qlonglong(st.st_size)) + ':' +
           QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ':' +
           QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
}

}  // namespace

// The tree last read from each file by this process, with the version it was
// read from: a Registry made later (the program makes several as it starts)
// takes it instead of reading and parsing the same file again.
struct Registry::ProcessCache {
    // Entries are whole copies of a Registry's tree: changes a Registry makes to its own keys_ do
    // not reach them.
    struct Entry {
        QByteArray stamp;
        std::vector<Key> keys;
        QHash<QString, size_t> index;  // as Registry::index_ for keys
    };
    // Guards both files and reads, which Registry objects on several threads may share.
    QMutex mutex;
    QHash<QString, Entry> files;
    int reads = 0;

    static ProcessCache& instance()
    {
        static ProcessCache cache;
        return cache;
    }
};

int Registry::processFileReads()
{
    ProcessCache& cache = ProcessCache::instance();
    const QMutexLocker lock(&cache.mutex);
    return cache.reads;
}

// Only a regular file of registry size is read. A FIFO or a device would
// block the start (and the signals with it) or never end; a file of many
// megabytes is no registry and would stall every read of a setting.
QByteArray Registry::readFile() const
{
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer; the type
    // is checked afterwards.
    const int fd = ::open(QFile::encodeName(filePath_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fileError(QStringLiteral("não pode ser lido (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
    // fileError() throws, so the descriptor is closed by a destructor on every way out.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // The check uses the open descriptor, not the path, so it concerns the very file that is read
    // below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        fileError(QStringLiteral("não é um arquivo comum"));
    if (st.st_size > maxFileSize)
        fileError(QStringLiteral("tem %1 bytes, mais que os %2 de um registro").arg(st.st_size).arg(maxFileSize));
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    // read() may return fewer bytes than asked or be interrupted by a signal, so it is repeated
    // until the size seen by fstat() is reached.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fileError(QStringLiteral("não pode ser lido (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
        // The file became shorter after fstat(); the unfilled rest of the buffer is cut off below.
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

void Registry::load()
{
    refresh();
}

void Registry::fileError(const QString& what) const
{
    // Does not return: the callers rely on the exception to leave their own work. The text
    // promises an unaltered file, so it suits only the reading side, not save().
    throw RegistryError(
        QString("O arquivo de registro %1 não pode ser usado: %2. O arquivo não foi alterado.")
            .arg(QDir::toNativeSeparators(filePath_), what)
            .toStdString());
}

// Re-reads the file when it is not the version last loaded or saved.
void Registry::refresh()
{
    if (pending_)
        return;  // the open batch's changes win over the file until it commits
    bool exists = false;
    bool isFolder = false;
    // Taken before the file is read: if another process replaces it in between, the older stamp no
    // longer matches and the next call reads again.
    const QByteArray stamp = fileStamp(filePath_, &exists, &isFolder);
    if (loaded_ && stamp == loadedStamp_)
        return;
    if (isFolder)
        fileError(QStringLiteral("é uma pasta, não um arquivo"));
    ProcessCache& cache = ProcessCache::instance();
    {
        const QMutexLocker lock(&cache.mutex);
        const auto known = cache.files.constFind(filePath_);
        // The cached tree is used only when its stamp equals the file's present one. A missing
        // file is never taken from the cache.
        if (exists && known != cache.files.constEnd() && known->stamp == stamp) {
            keys_ = known->keys;
            index_ = known->index;
            loadedStamp_ = stamp;
            loaded_ = true;
            return;
        }
    }
    QByteArray bytes;
    if (exists)
        bytes = readFile();
    ++fileReads_;
    // When this throws, loadedStamp_ keeps its old value, so the next call tries the file again
    // and reports the error again while it stays broken.
    parse(bytes);
    loadedStamp_ = stamp;
    loaded_ = true;
    const QMutexLocker lock(&cache.mutex);
    ++cache.reads;
    if (exists)
        cache.files.insert(filePath_, {stamp, keys_, index_});
}

void Registry::parse(const QByteArray& bytes)
{
    std::vector<Key> previous;
    // The old tree is set aside and not discarded, so that a malformed file found half-way through
    // can be undone in the handler below.
    previous.swap(keys_);
    index_.clear();
    try {
        if (blank(bytes))
            return;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (document.isNull())
            fileError(QStringLiteral("não é JSON válido (%1, na posição %2; o arquivo pode estar truncado)")
                          .arg(error.errorString())
                          .arg(error.offset));
        // A missing or non-numeric version reads as 0, which differs from kFormatVersion and is
        // refused as well.
        if (!document.isObject() || document.object().value(formatKey()).toInt() != kFormatVersion)
            fileError(QStringLiteral("não é um arquivo de registro do Korvane (falta \"%1\": %2)")
                          .arg(formatKey())
                          .arg(kFormatVersion));
        const QJsonValue keysJson = document.object().value(QStringLiteral("keys"));
        if (!keysJson.isUndefined() && !keysJson.isArray())
            fileError(QStringLiteral("\"keys\" não é uma lista"));
        const QJsonArray keys = keysJson.toArray();
        keys_.reserve(size_t(keys.size()) + 1);  // the root comes in with the first key when it is missing
        index_.reserve(keys.size() + 1);
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const QJsonObject keyObject = keys.at(k).toObject();
            const QJsonValue path = keyObject.value(QStringLiteral("path"));
            const QJsonValue values = keyObject.value(QStringLiteral("values"));
            if (!keys.at(k).isObject() || !path.isString() || (!values.isUndefined() && !values.isArray()))
                fileError(QStringLiteral("a chave número %1 não tem \"path\" e \"values\"").arg(k + 1));
            // A path that occurs twice, even in different case, lands in the same key and its
            // values are gathered there. The reference holds only until the next ensureKey(),
            // which may move the vector's elements.
            Key& key = ensureKey(normalized(path.toString()));
            const QJsonArray valueList = values.toArray();
            for (qsizetype v = 0; v < valueList.size(); ++v) {
                const QJsonObject valueObject = valueList.at(v).toObject();
                const QJsonValue name = valueObject.value(QStringLiteral("name"));
                const QJsonValue data = valueObject.value(QStringLiteral("data"));
                const QString type = valueObject.value(QStringLiteral("type")).toString();
                Value value;
                value.name = name.toString();
                bool ok = valueList.at(v).isObject() && name.isString();
                // The type name decides which JSON kind the data must have; an unknown type name
                // refuses the whole file rather than dropping the value, which the next save would
                // lose.
                if (ok && type == typeName(ValueType::Integer)) {
                    ok = data.isDouble();
                    value.type = ValueType::Integer;
                    value.number = static_cast<qint32>(data.toInteger());
                } else if (ok && type == typeName(ValueType::String)) {
                    ok = data.isString();
                    value.text = data.toString();
                } else {
                    ok = false;
                }
                if (!ok)
                    fileError(QStringLiteral("o valor número %1 da chave \"%2\" está mal formado")
                                  .arg(v + 1)
                                  .arg(path.toString()));
                key.values.push_back(std::move(value));
            }
        }
    } catch (const RegistryError&) {
        // Keep what was known before: the caller reports, nothing is saved.
        keys_.swap(previous);
        // index_ was cleared and partly filled for the refused file; its positions must match the
        // restored keys_ again.
        reindex();
        throw;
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

    // The result is not tested here: without the folder, the open below fails and raises the
    // error.
    makePrivateFolder(QFileInfo(filePath_).absolutePath());
    const bool isNew = !QFileInfo::exists(filePath_);
    // QSaveFile writes to a temporary file and renames it over the old one at commit(), so a
    // failed write leaves the previous registry whole.
    QSaveFile file(filePath_);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && isNew)
        restrictToOwner(file);  // an existing file keeps its mode
    if (!ok || file.write(bytes) != bytes.size() || !file.commit())
        throw RegistryError("Cannot write the registry file " + filePath_.toStdString() + ": " +
                            file.errorString().toStdString());
    ++fileWrites_;
    bool exists = false;
    bool isFolder = false;
    // The stamp of the file just written keeps refresh() from reading back this object's own save.
    // The process cache keeps its older stamp, so another Registry reads the new file.
    loadedStamp_ = fileStamp(filePath_, &exists, &isFolder);
    loaded_ = true;
}

void Registry::changed()
{
    if (batchDepth_ > 0)
        pending_ = true;
    else
        save();
}

// Batches may nest; only the outermost re-reads the file, and the depth makes changed() hold back
// its saves.
RegistryBatch::RegistryBatch(Registry& registry) : registry_(registry)
{
    if (registry_.batchDepth_ == 0)
        registry_.refresh();  // start from the file as it is now
    ++registry_.batchDepth_;
}

RegistryBatch::~RegistryBatch()
{
    // A batch left without commit(), for example by an exception, is dropped. Dropping never
    // saves, so nothing is written from the destructor.
    if (open_)
        end(false);
}

void RegistryBatch::commit()
{
    if (open_)
        end(true);
}

void RegistryBatch::end(bool keep)
{
    open_ = false;
    Registry& r = registry_;
    if (!keep)
        r.batchDropped_ = true;  // an outer batch may not save half of this one
    // Only the outermost end decides. If an inner batch was dropped and the outer one commits,
    // batchDropped_ is still set and none of the changes is saved.
    if (--r.batchDepth_ > 0)
        return;
    const bool save = r.pending_ && !r.batchDropped_;
    const bool reload = r.pending_ && r.batchDropped_;
    // Cleared before the save or reload: refresh() does nothing while pending_ is set, and the
    // next batch must start without these flags.
    r.pending_ = false;
    r.batchDropped_ = false;
    if (reload)
        r.loaded_ = false;  // read the file again at the next call
    if (!save)
        return;
    try {
        r.save();
    } catch (...) {
        // The tree in memory holds changes the file did not get; the next call loads the file's
        // state instead.
        r.loaded_ = false;
        throw;
    }
}

void Registry::reindex()
{
    // Needed whenever keys_ loses or swaps elements, because the index stores positions. If a
    // lowered path occurred twice, the later position would win.
    index_.clear();
    for (size_t i = 0; i < keys_.size(); ++i)
        index_.insert(lowered(keys_[i].path), i);
}

Registry::Key* Registry::findKey(const QString& path)
{
    const auto it = index_.constFind(lowered(path));
    // The pointer goes into keys_ and is no longer valid once a key is added or removed.
    return it == index_.constEnd() ? nullptr : &keys_[*it];
}

// The key and every missing parent, as creating a registry key does. Only
// called with normalized paths.
Registry::Key& Registry::ensureKey(const QString& path)
{
    bool ascii = false;
    const QString lower = lowered(path, &ascii);
    return ensureKey(path, lower, ascii);
}

// The lower-cased path is made once, for the look-up and the index, and an
// ASCII path's parents are looked up by its prefixes.
Registry::Key& Registry::ensureKey(const QString& path, const QString& lower, bool ascii)
{
    if (const auto it = index_.constFind(lower); it != index_.constEnd())
        return keys_[*it];
    // Parents are added before the key itself, down to the root, whose empty path ends the
    // recursion. For "a\b" in an empty tree the list becomes "", "a", "a\b".
    if (!path.isEmpty()) {
        const QString parent = parentOf(path);
        // With path "A\B" and lower "a\b", the parent "A" has size 1 and its lowered form is
        // lower.left(1), "a". A path with other letters is lowered anew for its parent.
        if (ascii)
            ensureKey(parent, lower.left(parent.size()), true);
        else
            ensureKey(parent);
    }
    keys_.push_back(Key{path, {}});
    index_.insert(lower, keys_.size() - 1);
    return keys_.back();
}

Registry::Value* Registry::findValue(const QString& name)
{
    Key* key = findKey(current_);
    if (!key)
        return nullptr;
    // Names compare without regard to case, and the first match counts if the file held the same
    // name twice.
    auto it = std::find_if(key->values.begin(), key->values.end(),
                           [&](const Value& value) { return sameRegistryName(value.name, name); });
    return it == key->values.end() ? nullptr : &*it;
}

void Registry::setValue(const QString& name, ValueType type, const QString& text, qint32 number)
{
    refresh();
    Key& key = ensureKey(current_);  // the open key may have been deleted meanwhile
    // Must follow ensureKey(), as it looks in the open key; it adds no key, so the reference above
    // stays good.
    Value* value = findValue(name);
    // All three fields count. Writers set the half they do not use to an empty text or 0, so equal
    // values compare equal.
    if (value && value->type == type && value->text == text && value->number == number)
        return;  // nothing changes: spare the file a rewrite
    if (!value) {
        key.values.push_back(Value{name, type, {}, 0});
        value = &key.values.back();
    }
    // An existing value is changed in place, even to another type, and keeps its position and the
    // spelling of its name.
    value->type = type;
    value->text = text;
    value->number = number;
    changed();
}

bool Registry::openKey(const QString& key, bool canCreate)
{
    const QString path = resolve(key);
    if (canCreate) {
        // The path is already resolved; the leading backslash keeps createKey() and keyExists()
        // from putting the open key before it a second time.
        if (!createKey(u'\\' + path))
            return false;
    } else if (!keyExists(u'\\' + path)) {
        return false;
    }
    // The stored spelling is preferred to the caller's: opening "SOFT" when the key is "Soft"
    // makes "Soft" current. The root may have no entry yet, and then the path itself serves.
    current_ = findKey(path) ? findKey(path)->path : path;
    return true;
}

void Registry::closeKey()
{
    // An empty current_ means the root, so relative keys start there again.
    current_.clear();
}

bool Registry::keyExists(const QString& key)
{
    refresh();
    const QString path = resolve(key);
    // The root exists even when the file is missing or empty.
    return path.isEmpty() || findKey(path) != nullptr;
}

bool Registry::createKey(const QString& key)
{
    refresh();
    const QString path = resolve(key);
    if (path.isEmpty() || findKey(path))
        return true;
    ensureKey(path);
    changed();
    return true;
}

bool Registry::deleteKey(const QString& key)
{
    refresh();
    const QString path = resolve(key);
    // The root cannot be deleted, and a missing key gives false without a save.
    if (path.isEmpty() || !findKey(path))
        return false;
    // The whole subtree goes, as a child left behind would have no parent in the list. current_ is
    // not touched even when it lies in there; setValue() makes such a key again.
    std::erase_if(keys_,
                  [&](const Key& k) { return sameRegistryName(k.path, path) || isBelow(k.path, path); });
    reindex();
    changed();
    return true;
}

QStringList Registry::keyNames()
{
    refresh();
    // With "a" open the prefix is 2, so "a\b" leaves "b", which is listed, and "a\b\c" leaves
    // "b\c", whose backslash shows a deeper level.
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

bool Registry::valueExists(const QString& name, ValueType type)
{
    const ValueType stored = valueType(name);
    // A value of another type counts as missing here, with a warning; one that is truly absent
    // gives no warning.
    if (stored != ValueType::None && stored != type)
        warnWrongType(name, type);
    return stored == type;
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
    // Removes every value of that name, should the file have held it more than once.
    const auto removed =
        std::erase_if(key->values, [&](const Value& v) { return sameRegistryName(v.name, name); });
    if (removed == 0)
        return false;
    changed();
    return true;
}

void Registry::warnWrongType(const QString& name, ValueType expected) const
{
    // Once per process and value: a program that reads a setting on every
    // form would otherwise fill the terminal.
    static QSet<QString> warned;
    const QString where = current_.isEmpty() ? name : current_ + u'\\' + name;
    // The lower-cased name lets the spellings of one value share a warning; the file path keeps
    // two registries apart.
    if (warned.contains(filePath_ + u'|' + where.toLower()))
        return;
    warned.insert(filePath_ + u'|' + where.toLower());
    qWarning().noquote() << QStringLiteral("O valor %1 do arquivo de registro %2 não é do tipo %3; foi tratado como ausente.")
                                .arg(where, QDir::toNativeSeparators(filePath_), typeName(expected));
}

QString Registry::readString(const QString& name)
{
    refresh();
    const Value* value = findValue(name);
    // A missing value and one of the wrong type both give a null string, unlike readInteger(),
    // which throws for both.
    if (!value)
        return QString();
    if (value->type != ValueType::String) {
        warnWrongType(name, ValueType::String);
        return QString();
    }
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
    if (value->type != ValueType::Integer) {
        // Taken as absent: the caller's handling of a missing value applies.
        warnWrongType(name, ValueType::Integer);
        throw RegistryError("Failed to get data for " + quoted(name));
    }
    return value->number;
}

void Registry::writeInteger(const QString& name, int value)
{
    setValue(name, ValueType::Integer, QString(), value);
}

bool Registry::readBool(const QString& name)
{
    // Any number but 0 is true; a missing or wrongly typed value throws, as in readInteger().
    return readInteger(name) != 0;
}

void Registry::writeBool(const QString& name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

}  // namespace kv
