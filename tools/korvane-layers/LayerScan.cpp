/*
 * Checks the include lines of a source tree against the layering a manifest declares.
 * Manifest::parse turns the text into an ordered list of subsystems and a set of widget header
 * names. scanIncludes then places both the including file and the included header with placeOf,
 * and compares the two places rule by rule. Places point into the manifest's own list, so identity
 * and order of subsystems are read from addresses, and the manifest must stay unchanged during a
 * scan. Unreadable input throws, while broken rules are collected and returned.
 */
#include "LayerScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <stdexcept>

namespace kv::layers {

namespace {

// Root is a file directly in the subsystem's folder, Forms anything below its forms folder, and
// Other anything in another subfolder.
enum class Part { Root, Forms, Other };

// A null subsystem means the path belongs to none, and part then says nothing.
struct Place {
    const Subsystem* subsystem = nullptr;
    Part part = Part::Other;
};

// The subsystem whose folder holds `path` (longest folder first, so that
// finance/receivables wins over a folder finance) and which of its parts.
Place placeOf(const Manifest& m, const QString& path)
{
    Place p;
    int best = -1;
    for (const Subsystem& s : m.subsystems) {
        // The slash keeps a folder "finance" from claiming "finances/x.h". For
        // "finance/receivables/x.h" the prefixes "finance/" (8) and "finance/receivables/" (20)
        // both match, and the longer one wins in either order of the list.
        const QString prefix = s.folder + QLatin1Char('/');
        if (path.startsWith(prefix) && prefix.size() > best) {
            best = int(prefix.size());
            p.subsystem = &s;
        }
    }
    if (!p.subsystem)
        return p;
    // best counts the slash too, so the rest starts at the file or subfolder name: "x.h" is Root,
    // and "forms/x.h" is Forms when formsDir is "forms".
    const QString rest = path.mid(best);
    if (!rest.contains(QLatin1Char('/')))
        p.part = Part::Root;
    else if (rest.startsWith(p.subsystem->formsDir + QLatin1Char('/')))
        p.part = Part::Forms;
    else
        p.part = Part::Other;  // a program's own folder (app/main): windows allowed
    return p;
}

// Apart from the module prefixes, the name must equal a listed file name exactly, case included.
bool isWidgetsHeader(const Manifest& m, const QString& header)
{
    if (header == QLatin1String("QtWidgets") || header.startsWith(QLatin1String("QtWidgets/")) ||
        header.startsWith(QLatin1String("QtPrintSupport")))
        return true;
    return m.widgetsHeaders.contains(header);
}

}  // namespace

Manifest Manifest::read(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + file.toStdString());
    return parse(QString::fromUtf8(f.readAll()));
}

// Blank lines are skipped, and any line that is neither a widgets nor a subsystem line throws. The
// order of the subsystem lines is kept, since the scan reads the base layers' ranking from it.
Manifest Manifest::parse(const QString& text)
{
    Manifest m;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty())
            continue;
        // Only bare file names are stored, which is the form an include such as <QWidget> takes. A
        // folder path with a space in it makes more than two words and ends in the malformed line
        // error.
        if (w[0] == QLatin1String("widgets") && w.size() == 2) {
            const QDir dir(w[1]);
            for (const QString& name : dir.entryList(QDir::Files))
                m.widgetsHeaders.insert(name);
            continue;
        }
        // The seven words are the keyword, name, folder, forms folder, base flag, shared-forms
        // flag and uses. "subsystem receivables finance/receivables forms - - ledger,people" gives
        // a business subsystem that keeps its forms to itself and may use two others. The uses
        // take no spaces after the commas, as each space starts a new word.
        if (w[0] != QLatin1String("subsystem") || w.size() != 7)
            throw std::runtime_error("malformed manifest line: " + line.toStdString());
        Subsystem s;
        s.name = w[1];
        s.folder = w[2];
        s.formsDir = w[3];
        s.base = w[4] == QLatin1String("base");
        s.sharedForms = w[5] == QLatin1String("shared-forms");
        if (w[6] != QLatin1String("-"))
            s.uses = w[6].split(QLatin1Char(','), Qt::SkipEmptyParts);
        m.subsystems.append(s);
    }
    return m;
}

QString Violation::text() const
{
    return QStringLiteral("%1:%2: %3: %4").arg(file).arg(line).arg(include, rule);
}

// Lines are matched as text, so an include under an inactive #if counts as well. One include can
// break several rules and then gives one violation for each.
QList<Violation> scanIncludes(const Manifest& m, const QString& srcDir)
{
    static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    // Absolute, so that the paths found are relative to it whatever the
    // working folder; a folder that is not there would pass with nothing read.
    const QDir root(QFileInfo(srcDir).absoluteFilePath());
    if (!root.exists())
        throw std::runtime_error("no folder " + srcDir.toStdString());
    QStringList files;
    QDirIterator it(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    // The folder iterator promises no order; sorting makes the violations come out the same on
    // each run.
    files.sort();

    QList<Violation> found;
    for (const QString& path : files) {
        const Place from = placeOf(m, path);
        if (!from.subsystem)
            continue;
        QFile f(root.filePath(path));
        // A file that cannot be opened stops the scan, since skipping it would pass its includes
        // unread.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error("cannot read " + path.toStdString());
        QTextStream in(&f);
        int number = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++number;
            const auto match = includeLine.match(line);
            if (!match.hasMatch())
                continue;
            const bool angled = match.captured(1) == QLatin1String("<");
            const QString header = match.captured(2);
            const QString shown = angled ? QLatin1Char('<') + header + QLatin1Char('>')
                                         : QLatin1Char('"') + header + QLatin1Char('"');
            auto report = [&](const QString& rule) { found.append({path, number, shown, rule}); };

            // Angled includes are tested only against the widgets rule, and only for a root; they
            // never reach the subsystem rules below.
            if (angled) {
                if (from.part == Part::Root && isWidgetsHeader(m, header))
                    report(QStringLiteral("a root includes a Qt Widgets header"));
                continue;
            }
            if (!header.contains(QLatin1Char('/'))) {
                // A header beside the file; a generated "ui_X.h" is a form's.
                if (from.part == Part::Root && header.startsWith(QLatin1String("ui_")))
                    report(QStringLiteral("a root includes a forms header"));
                continue;
            }
            // The quoted path is taken as relative to the source folder, just like the scanned
            // files, so both go through the same lookup. A header under no subsystem's folder is
            // left alone.
            const Place to = placeOf(m, header);
            if (!to.subsystem)
                continue;
            const Subsystem& own = *from.subsystem;
            const Subsystem& other = *to.subsystem;
            // Both pointers come from the same manifest list, so equal addresses mean the same
            // subsystem.
            const bool same = &own == &other;
            if (from.part == Part::Root && to.part == Part::Forms)
                report(QStringLiteral("a root includes a forms header"));
            // A program's own folder (app/main) is where the subsystems are put
            // together: it installs every subsystem's forms and links what it needs.
            if (from.part == Part::Other)
                continue;
            if (from.part == Part::Forms && to.part == Part::Forms && !same && !other.sharedForms)
                report(QStringLiteral("a forms library includes another business subsystem's forms"));
            // The base layers are listed lowest first: a base root looks down only.
            if (from.part == Part::Root && own.base && other.base && &other > &own)
                report(QStringLiteral("a base root includes %1, a base layer above it").arg(other.name));
            // This holds for roots and forms alike, and whichever part the header is in. Base
            // subsystems need no declaration.
            if (!same && !other.base && !own.uses.contains(other.name))
                report(
                    QStringLiteral("includes the business root %1, which kv_subsystem(%2) does not declare "
                                   "in USES")
                        .arg(other.name, own.name));
        }
    }
    return found;
}

}  // namespace kv::layers
