#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The include rules of the layers, checked on the source tree: what the
// configure cannot see because a header needs no link.
namespace kv::layers {

struct Subsystem {
    QString name;              // "finance_receivables"
    QString folder;            // "finance/receivables", under src/
    QString formsDir;          // "forms" ("gui" for platform)
    bool base = false;         // a layer under the business subsystems
    bool sharedForms = false;  // its forms may be used by every forms library
    QStringList uses;          // the business roots it declares
};

// What the configure writes to kv_layers.manifest: one line per subsystem, in
// the order the configure adds them (the base layers lowest first),
// "subsystem NAME FOLDER FORMS_DIR base|business shared-forms|private-forms USES,...|-",
// and "widgets DIR" for each folder of Qt headers a root may not include.
struct Manifest {
    QList<Subsystem> subsystems;
    QSet<QString> widgetsHeaders;  // "QWidget", "qdialog.h", ...

    // Throws std::runtime_error when the file cannot be read or a line is malformed.
    static Manifest read(const QString& file);
    static Manifest parse(const QString& text);
};

struct Violation {
    QString file;  // relative to the scanned folder
    int line = 0;
    QString include;
    QString rule;
    QString text() const;  // "ui/X.cpp:3: <QWidget>: a root includes a Qt Widgets header"
};

// Every include of every .h and .cpp under `srcDir` that breaks a rule:
// a root includes a Qt Widgets header or a forms header (its own included);
// a base root includes a base layer listed after it;
// a forms library includes another business subsystem's forms; anything
// includes a business root its subsystem does not declare in USES.
QList<Violation> scanIncludes(const Manifest& manifest, const QString& srcDir);

}  // namespace kv::layers
