#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace kv {

// Raised when a value cannot be read as asked (missing integer, wrong type) or
// when the registry file cannot be read or written.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The current user's settings tree (HKEY_CURRENT_USER), used the way the suite's
// programs use a TRegistry: open a key, read and write its named values, close it.
//
// Key paths are separated by '\' and, like value names, compared without regard
// to case (the stored spelling is the one first written). A path starting with
// '\' is absolute; any other is relative to the open key, or to the root when no
// key is open. Values are texts (REG_SZ) or 32-bit integers (REG_DWORD); a
// registry boolean is an integer 0/1, read back as "not zero".
//
// The tree lives in a JSON file. Every write is saved at once (atomically), and
// every call first re-reads the file when another process replaced it (its
// size, time or inode changed), so the suite's programs on one workstation
// see each other's settings; an unchanged file is never read twice, not even
// by two Registry objects of one process. Inside a
// RegistryBatch the writes stay in memory and the whole batch is saved once
// when it is committed, or dropped when it is not.
//
// A file that cannot be read, is not JSON, or is not shaped as a registry is
// a RegistryError naming the file and what is wrong, and is never written
// over.
class Registry {
public:
    enum class ValueType { None, String, Integer };

    // `filePath` empty: defaultFilePath().
    explicit Registry(const QString& filePath = QString());

    // A registry file is kilobytes: a larger one is refused as not a registry.
    static constexpr qint64 maxFileSize = 1024 * 1024;

    // Reads the file when it changed; RegistryError when it cannot be used.
    void load();
    // How many times the file was read and parsed, and written (diagnostics).
    int fileReads() const { return fileReads_; }
    int fileWrites() const { return fileWrites_; }
    // Reads of any file by every Registry of this process. A Registry made
    // on a file another one already read, unchanged since, reads nothing.
    static int processFileReads();

    // $KORVANE_REGISTRY when set, else <user configuration folder>/korvane/registry.json.
    static QString defaultFilePath();
    const QString& filePath() const { return filePath_; }

    // Opens `key`; with `canCreate`, creates it and every missing parent first.
    // False (and the open key unchanged) when it does not exist and may not be created.
    bool openKey(const QString& key, bool canCreate);
    // Back to the root: later calls work on the root's values.
    void closeKey();
    // Absolute path of the open key, without a leading '\' (empty at the root).
    const QString& currentPath() const { return current_; }

    bool keyExists(const QString& key);
    bool createKey(const QString& key);
    // Deletes the key with all its subkeys and values; false when it does not exist.
    bool deleteKey(const QString& key);
    // Names of the open key's direct subkeys.
    QStringList keyNames();

    bool valueExists(const QString& name);
    // A value of `type`. One of the other type is taken as absent (a warning
    // on stderr names the file and the value, once per process).
    bool valueExists(const QString& name, ValueType type);
    ValueType valueType(const QString& name);
    QStringList valueNames();
    bool deleteValue(const QString& name);

    // Empty for a missing value, and for one that is not a text (taken as
    // absent, with the warning of valueExists(name, type)).
    QString readString(const QString& name);
    void writeString(const QString& name, const QString& value);
    // RegistryError for a missing value, and for one that is not an integer
    // (taken as absent, with the warning of valueExists(name, type)).
    int readInteger(const QString& name);
    void writeInteger(const QString& name, int value);
    // readInteger(name) != 0.
    bool readBool(const QString& name);
    // writeInteger(name, value ? 1 : 0).
    void writeBool(const QString& name, bool value);

private:
    friend class RegistryBatch;

    struct Value {
        QString name;
        ValueType type = ValueType::String;
        QString text;
        qint32 number = 0;
    };
    struct Key {
        QString path;
        std::vector<Value> values;
    };
    struct ProcessCache;

    QString resolve(const QString& key) const;
    void refresh();
    QByteArray readFile() const;
    void parse(const QByteArray& bytes);
    [[noreturn]] void fileError(const QString& what) const;
    void warnWrongType(const QString& name, ValueType expected) const;
    void reindex();
    void save();
    // A change of the tree: saved now, or when the open batch commits.
    void changed();
    Key* findKey(const QString& path);
    Key& ensureKey(const QString& path);
    Key& ensureKey(const QString& path, const QString& lower, bool ascii);
    Value* findValue(const QString& name);
    void setValue(const QString& name, ValueType type, const QString& text, qint32 number);

    QString filePath_;
    QString current_;
    std::vector<Key> keys_;
    QHash<QString, size_t> index_;  // lower-cased path -> position in keys_
    QByteArray loadedStamp_;
    bool loaded_ = false;
    int fileReads_ = 0;
    int fileWrites_ = 0;
    int batchDepth_ = 0;
    bool pending_ = false;       // changes of an open batch not yet saved
    bool batchDropped_ = false;  // an inner batch of the open one was dropped
};

// Groups a run of writes into one save of the file. commit() saves the batch
// (once, whatever the number of writes; nothing when nothing changed); a batch
// destroyed without commit() (an exception on the way) drops its changes and
// the registry shows the file as it is. Batches nest: only the outermost one
// saves, and any inner one dropped drops the whole batch.
class RegistryBatch {
public:
    explicit RegistryBatch(Registry& registry);
    ~RegistryBatch();
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;

    // RegistryError when the file cannot be written; the changes are dropped.
    void commit();

private:
    void end(bool keep);

    Registry& registry_;
    bool open_ = true;
};

}  // namespace kv
