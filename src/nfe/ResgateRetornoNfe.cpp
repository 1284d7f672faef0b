/*
 * Recovers the authorization of invoices that were signed and sent but whose return was never
 * fully stored. It selects the candidates by issue date, fills missing receipt and lot data from
 * the files in the Nfe/Log folder, and then asks for the protocol with what it has. Each invoice
 * is written back as it is handled, ending as "A" when a protocol came or "P" when it didn't, and
 * the pending ones are returned to the caller. A separate function rebuilds the authorized XML
 * from a lot file and a return file, without the database.
 */
#include "nfe/ResgateRetornoNfe.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "nfe/NfeStatus.h"
#include "nfe/NfeStatusWrite.h"
#include "nfe/NfeWebServices.h"
#include "nfe/TdmNfe.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

#include <algorithm>
#include <stdexcept>

namespace kv::nfe {

namespace {

// Reads a whole file as UTF-8 and throws with the path and the system's reason when it can't be
// opened, so an empty result means an empty file.
QString lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("não foi possível ler " + caminho + ": " + f.errorString()).toStdString());
    return QString::fromUtf8(f.readAll());
}

// Tells a filled date field from one holding nothing but separators: "  /  /    " has no digit and
// counts as blank.
bool temDigito(const QString& t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

// Completes the options before anything uses them. The folder must end in a slash because pastaLog
// simply appends to it, and the query for the number of attempts needs the company code. That
// number is read once, so a later change in EMPRESAS doesn't reach an existing object.
ResgateRetornoNfe::ResgateRetornoNfe(Opcoes opcoes) : o_(std::move(opcoes))
{
    if (o_.pastaPrograma.isEmpty())
        o_.pastaPrograma = executableFolder();
    if (!o_.pastaPrograma.endsWith(u'/'))
        o_.pastaPrograma += u'/';
    QSqlQuery q = db::executeStatement(db::connection(),
                                       QStringLiteral("select NFE_QTDE_TENTATIVAS from EMPRESAS where CECODEMP = :E"),
                                       [this](const QString&) { return std::optional<QVariant>(o_.empresa); });
    // When the company has no row, a null value is handed on, and NfeStatus decides what number
    // that stands for.
    tentativas_ = NfeStatus::tentativas(db::nextRow(q) ? q.value(0) : QVariant());
}

// Checks only that something was typed, the start date first; whether the text is a real date, or
// the range is in order, isn't decided here.
ResgateRetornoNfe::Datas ResgateRetornoNfe::ValidarDatas(const QString& inicial, const QString& final)
{
    if (!temDigito(inicial))
        return Datas::SemInicial;
    if (!temDigito(final))
        return Datas::SemFinal;
    return Datas::Validas;
}

// Picks the company's signed invoices that still lack the log XML or the lot file's name. The
// statuses 'R', 'C' and 'I' are left out, and so is a null status, since NOT IN doesn't yield true
// for null.
std::vector<QVariantMap> ResgateRetornoNfe::SelecionarNotas(const QDate& inicial, const QDate& final) const
{
    QSqlQuery q = db::executeStatement(
        db::connection(db::kSecondConnection),
        QStringLiteral("select NF_REGISTRO, NF_DTAEMISSAO, NFE_ID, NFE_RECIBO, NFE_PROTOCOLO, NFE_XMLASSINADO, "
                       "NFE_XMLLOG, NFE_STATUS, NFE_LOTE, NFE_NOMEARQENVIO, NFE_TIPO_EMISSAO from NOTASAIDA "
                       "where CECODEMP = :E and NF_DTAEMISSAO >= :I and NF_DTAEMISSAO < :F and "
                       "NFE_STATUS not in ('R', 'C', 'I') and NFE_XMLASSINADO is not null and "
                       "(NFE_XMLLOG is null or NFE_NOMEARQENVIO is null) order by NF_REGISTRO"),
        [&](const QString& nome) -> std::optional<QVariant> {
            const QString n = nome.toUpper();
            if (n == QLatin1String("E"))
                return QVariant(o_.empresa);
            if (n == QLatin1String("I"))
                return QVariant(QDateTime(inicial, QTime(0, 0)));
            // The upper bound is midnight of the following day and is compared with "<", so the
            // last day counts in full: for 1 to 31 January the limit is 1 February 00:00, and an
            // invoice of 31 January 23:59 is included.
            if (n == QLatin1String("F"))
                return QVariant(QDateTime(final.addDays(1), QTime(0, 0)));
            return std::nullopt;
        });
    std::vector<QVariantMap> notas;
    while (db::nextRow(q)) {
        QVariantMap m;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            m.insert(r.fieldName(i).toUpper(), r.value(i));
        notas.push_back(m);
    }
    return notas;
}

QString ResgateRetornoNfe::pastaLog() const
{
    return o_.pastaPrograma + QStringLiteral("Nfe/Log/");
}

// Searches the log folder and its subfolders for a file whose name ends in the register plus the
// suffix, ignoring case. Returns the full path, or an empty string when there is none.
QString ResgateRetornoNfe::arquivoDe(int registro, const QString& sufixo) const
{
    const QString fim = QString::number(registro) + sufixo;
    QStringList nomes;
    QDirIterator it(pastaLog(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString nome = it.fileName();
        if (!nome.endsWith(fim, Qt::CaseInsensitive))
            continue;
        // "12-rec.xml" or "lote-12-rec.xml", never "112-rec.xml".
        const qsizetype antes = nome.size() - fim.size() - 1;
        // With register 12 the ending "12-rec.xml" has 10 characters. For "112-rec.xml" antes is 0
        // and finds the digit 1, so the file belongs to another invoice; for "lote-12-rec.xml" it
        // is 4 and finds the hyphen; for "12-rec.xml" it is -1 and there is nothing to check.
        if (antes >= 0 && nome.at(antes).isDigit())
            continue;
        nomes << it.filePath();
    }
    if (nomes.isEmpty())
        return {};
    // Several files may match, and the directory iterator promises no order. Sorting by bare name,
    // leaving the folder out, and taking the last makes the choice depend on the names.
    std::sort(nomes.begin(), nomes.end(),
              [](const QString& a, const QString& b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });
    return nomes.last();
}

// Gives the name without its folder; when nothing was found, the empty path yields an empty name.
QString ResgateRetornoNfe::ArquivoRecibo(int registro) const
{
    return QFileInfo(arquivoDe(registro, QStringLiteral("-rec.xml"))).fileName();
}

QString ResgateRetornoNfe::ArquivoEnvio(int registro) const
{
    return QFileInfo(arquivoDe(registro, QStringLiteral("-env-lot.xml"))).fileName();
}

// A receipt file that is missing or can't be read counts as no receipt, so the run goes on and the
// invoice can end as pending.
QString ResgateRetornoNfe::LerRecibo(int registro) const
{
    const QString caminho = arquivoDe(registro, QStringLiteral("-rec.xml"));
    if (caminho.isEmpty())
        return {};
    try {
        return TdmNfe::ValorTag(QStringLiteral("nRec"), lerArquivo(caminho)).trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

// Asks for the protocol of one invoice and, on success, stores the result. Returns false without
// any query when the key, receipt, log XML or lot file name is blank, so Executar must fill these
// in the map first.
bool ResgateRetornoNfe::ConsultarRetorno(TdmNfe& dm, const QVariantMap& nota)
{
    TKvNFe nfe;
    // A reference into nfe: what is set here is what ResgatarProtocolo receives, and its answer is
    // read back through the same name.
    TNFeRetorno& r = nfe.Retorno;
    r.NFeId = nota.value(QStringLiteral("NFE_ID")).toString().trimmed();
    r.Recibo = nota.value(QStringLiteral("NFE_RECIBO")).toString().trimmed();
    r.XMLLog = nota.value(QStringLiteral("NFE_XMLLOG")).toString();
    r.NomeArqEnvio = nota.value(QStringLiteral("NFE_NOMEARQENVIO")).toString().trimmed();
    if (r.NFeId.isEmpty() || r.Recibo.isEmpty() || r.XMLLog.trimmed().isEmpty() || r.NomeArqEnvio.isEmpty())
        return false;
    // The bound is inclusive, so a setting of 3 allows up to four queries.
    for (int tentativa = 0; tentativa <= tentativas_; ++tentativa) {
        if (!dm.ResgatarProtocolo(nfe))
            continue;
        // The query worked but brought no protocol yet, so it waits, if the caller supplied a way
        // to, before asking again. A query that returned false is repeated without this wait.
        if (r.Protocolo.trimmed().isEmpty()) {
            if (o_.esperar)
                o_.esperar(5000);
            continue;
        }
        QVariantMap colunas{{QStringLiteral("NFE_PROTOCOLO"), r.Protocolo}, {QStringLiteral("NFE_STATUS"), QStringLiteral("A")},
                            {QStringLiteral("NFE_NOMEARQENVIO"), r.NomeArqEnvio}};
        // Both texts are written only when the answer has them; otherwise an empty value would
        // wipe the signed XML or log already stored.
        if (!r.XML.isEmpty())
            colunas.insert(QStringLiteral("NFE_XMLASSINADO"), r.XML);
        if (!r.XMLLog.isEmpty())
            colunas.insert(QStringLiteral("NFE_XMLLOG"), r.XMLLog);
        gravarColunasNfe(nota.value(QStringLiteral("NF_REGISTRO")).toInt(), colunas);
        return true;
    }
    return false;
}

// Handles the invoices one after another and returns those left pending, with the values found
// along the way. Without a dm no query is made: the files are still read and stored, and every
// invoice ends as "P".
std::vector<QVariantMap> ResgateRetornoNfe::Executar(TdmNfe* dm, const std::vector<QVariantMap>& notas)
{
    std::vector<QVariantMap> pendentes;
    int feitas = 0;
    // Copied by value, so the caller's list stays as it was and the changes show only in the
    // returned maps.
    for (QVariantMap nota : notas) {
        const int registro = nota.value(QStringLiteral("NF_REGISTRO")).toInt();
        QVariantMap colunas;
        // Stored data comes first; the log folder is searched just for what is blank. The column
        // is added to the update even if the search found nothing, and is then written as an empty
        // string.
        if (nota.value(QStringLiteral("NFE_RECIBO")).toString().trimmed().isEmpty()) {
            nota[QStringLiteral("NFE_RECIBO")] = LerRecibo(registro);
            colunas.insert(QStringLiteral("NFE_RECIBO"), nota.value(QStringLiteral("NFE_RECIBO")));
        }
        if (nota.value(QStringLiteral("NFE_NOMEARQENVIO")).toString().trimmed().isEmpty()) {
            nota[QStringLiteral("NFE_NOMEARQENVIO")] = ArquivoEnvio(registro);
            colunas.insert(QStringLiteral("NFE_NOMEARQENVIO"), nota.value(QStringLiteral("NFE_NOMEARQENVIO")));
        }
        const QString envio = nota.value(QStringLiteral("NFE_NOMEARQENVIO")).toString().trimmed();
        if (!envio.isEmpty()) {
            const QString caminho = arquivoDe(registro, QStringLiteral("-env-lot.xml"));
            // The search can find the file in a subfolder, but may also pick a different one than
            // the invoice names. Its path is used only if the names agree; otherwise the stored
            // name is looked for directly in the log folder.
            const QString arquivo = QFileInfo(caminho).fileName() == envio ? caminho : pastaLog() + envio;
            // Unlike the receipt, a lot file that can't be opened raises an exception that ends
            // the run; the invoices handled before it keep what was written.
            nota[QStringLiteral("NFE_XMLLOG")] = lerArquivo(arquivo);
            colunas.insert(QStringLiteral("NFE_XMLLOG"), nota.value(QStringLiteral("NFE_XMLLOG")));
        }
        // Written before the query, so that the recovered receipt, name and log remain stored even
        // if no protocol comes.
        gravarColunasNfe(registro, colunas);
        const bool autorizada = dm && ConsultarRetorno(*dm, nota);
        if (!autorizada)
            gravarColunasNfe(registro, {{QStringLiteral("NFE_STATUS"), QStringLiteral("P")}});
        // Keeps the copy in line with the database, where "A" was written by ConsultarRetorno and
        // "P" just above.
        nota[QStringLiteral("NFE_STATUS")] = autorizada ? QStringLiteral("A") : QStringLiteral("P");
        if (nota.value(QStringLiteral("NFE_STATUS")).toString() == QLatin1String("P"))
            pendentes.push_back(nota);
        if (o_.progresso)
            o_.progresso(++feitas, int(notas.size()));
    }
    return pendentes;
}

QString ResgateRetornoNfe::MensagemFinal(size_t pendentes)
{
    return pendentes == 0 ? QStringLiteral("Processo Concluído com Sucesso! Todos Registros Foram Processados!")
                          : QStringLiteral("Processo Concluído com Sucesso! Os Registros que Permaneceram "
                                           "Selecionados Não Foram Processados.");
}

// Joins the sent lot and the authority's return into the processed NF-e for one key and writes it
// to destino, replacing an existing file. All checks on the inputs come before the first change on
// disk.
void regerarXmlNfe(const QString& id, const QString& arquivoLote, const QString& destino,
                   const QString& arquivoRetorno)
{
    // Accepts the key with or without its prefix: upper-casing first turns "NFe" into "NFE", so a
    // single removal covers any spelling.
    const QString chave = id.trimmed().toUpper().remove(QStringLiteral("NFE"));
    const QString proc = NfeWebServices::montarNfeProc(chave, lerArquivo(arquivoLote), lerArquivo(arquivoRetorno));
    if (proc.isEmpty())
        throw std::runtime_error(("os arquivos não têm a NF-e autorizada " + chave).toStdString());
    // A folder gets the recipient file's own name.
    QString arquivo = QDir::fromNativeSeparators(destino.trimmed());
    // A trailing slash marks a folder even if it doesn't exist yet, while a path without one
    // counts as a folder only if it is already there. The missing folders are created just below.
    if (arquivo.endsWith(u'/') || QFileInfo(arquivo).isDir())
        arquivo = QDir(arquivo).filePath(chave + QStringLiteral("-nfe.xml"));
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(proc.toUtf8()) < 0)
        throw std::runtime_error(("não foi possível gravar " + arquivo + ": " + f.errorString()).toStdString());
}

}  // namespace kv::nfe
