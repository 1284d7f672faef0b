/*
 * Merges a rich-text template with database rows into one document holding a letter per client or
 * supplier. partesDaCarta runs the query from consultaDaCarta and returns each row as a map;
 * cartasMescladas asks valoresDaCarta for the marker and text pairs of each map and fills a new
 * copy of the template with them. The upper-case column names tie these steps together: a name
 * absent from the map yields empty text, not an error. The same DestinatarioDaCarta has to be
 * passed throughout, as it selects both the columns queried and the columns read.
 */
#include "reportgen/CartaPersonalizada.h"

#include "common/BusinessLookups.h"
#include "common/DocumentNumbers.h"
#include "common/FirstValue.h"
#include "common/IniRoutines.h"
#include "common/Formatting.h"
#include "common/RtfMarkers.h"
#include "common/RtfTexto.h"
#include "db/ReadOnlyQuery.h"
#include "platform/AppPaths.h"
#include "reportgen/EscopoDasEmpresas.h"

#include <QDir>

#include <QDateTime>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace kv::reportgen {

namespace {

// Start of both merge queries. It ends in a comma, so at least one more column must follow.
const QString kColunasDaEmpresa = QStringLiteral(
    "select A.Em_Razao, A.Em_Fantasia, A.Em_Endereco, A.Em_Numero, A.Em_Complemento, A.Em_Cnpj, A.Em_Cidade, "
    "A.Em_Estado, A.Em_Bairro, ");

// Text of one column as it appears in a letter, trimmed; empty for a null or absent column.
QString textoDaCarta(const QVariantMap& l, const char* coluna)
{
    const QVariant v = l.value(QLatin1String(coluna));
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime t = v.toDateTime();
        // A time of midnight is taken as a date without a time: 5 March 2024 00:00 becomes
        // "05/03/2024", while 14:30 that day becomes "05/03/2024 14:30:00".
        return t.time() == QTime(0, 0) ? t.date().toString(QStringLiteral("dd/MM/yyyy"))
                                       : t.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString().trimmed();
}

// Falls back to the second column when the first is empty, for instance to the CPF of a client
// without a CNPJ. A column of blanks counts as empty, because textoDaCarta trims.
QString umOuOutro(const QVariantMap& l, const char* primeiro, const char* segundo)
{
    const QString a = textoDaCarta(l, primeiro);
    return a.isEmpty() ? textoDaCarta(l, segundo) : a;
}

}  // namespace

QString consultaDaCarta(DestinatarioDaCarta d)
{
    // The party is joined with its own company, so keeping the company row
    // to the user's companies keeps the party too.
    const QString empresas = EscopoDasEmpresas().condicao(QStringLiteral("EMPRESAS"), QStringLiteral("A"));
    // The parentheses keep the company condition whole, whatever operators it contains, when And
    // joins it to the range. An empty condition adds nothing, and the query then covers all
    // companies.
    const QString escopo = empresas.isEmpty() ? QString() : QStringLiteral("(") + empresas + QStringLiteral(") And ");
    // Companies without clients come out of the left join with a null CL_Reduzido. The range test
    // rejects those rows, so they produce no letter.
    if (d == DestinatarioDaCarta::Cliente)
        return kColunasDaEmpresa +
               QStringLiteral("B.CL_Razao, B.CL_Fantasia, B.CL_Endereco, B.CL_Numero, B.CL_Complemento, B.CL_CNPJ, "
                              "B.CL_CPF, B.CL_RG, B.CL_Insc, B.CL_DataCad, B.CL_Cidade, B.CL_Est, B.CL_Bairro, "
                              "B.CL_Pais, B.CL_CEP, B.CL_Email From Empresas A Left join Clientes B on a.cecodemp = "
                              "b.cecodemp Where ") +
               escopo +
               QStringLiteral("B.CL_Reduzido >= :ClienteI And B.CL_Reduzido <= :ClienteF And "
                              "B.CL_Status = 'A' order by B.CL_Reduzido");
    // The supplier form selects no e-mail column, and valoresDaCarta offers no supplier marker for
    // one.
    return kColunasDaEmpresa +
           QStringLiteral("B.FO_Razao, B.FO_Fantasia, B.FO_Endereco, B.FO_Numero, B.FO_Complemento, B.FO_CNPJ, "
                          "B.FO_CPF, B.FO_RG, B.FO_Insc, B.FO_DataCad, B.FO_Cidade, B.FO_Est, B.FO_Bairro, B.FO_Pais, "
                          "B.FO_CEP From Empresas A Left join Fornecedores B on a.cecodemp = b.cecodemp Where ") +
           escopo + QStringLiteral("B.FO_Reduzido >= :ClienteI And B.FO_Reduzido <= :ClienteF order by B.FO_Reduzido");
}

// Both ends of the range are included; a range given backwards matches nothing and returns an
// empty list.
QList<QVariantMap> partesDaCarta(DestinatarioDaCarta d, const QString& inicial, const QString& final)
{
    db::ReadOnlyQuery q(consultaDaCarta(d), {{QStringLiteral("ClienteI"), inicial}, {QStringLiteral("ClienteF"), final}});
    q.open();
    QStringList nomes;
    // The map's keys are case-sensitive and the letter code looks them up in capitals, so
    // "Em_Razao" has to be stored as "EM_RAZAO".
    for (int i = 0; i < q.fieldCount(); ++i)
        nomes << q.fieldName(i).toUpper();
    QList<QVariantMap> linhas;
    while (q.next()) {
        QVariantMap r;
        for (int i = 0; i < nomes.size(); ++i)
            r.insert(nomes[i], q.row().value(i));
        linhas << r;
    }
    return linhas;
}

// Pairs each marker with its text: company and issue date for every letter, plus the group of the
// chosen recipient. Markers must match the spelling used in the templates, since existing letters
// depend on it.
QList<std::pair<QString, QString>> valoresDaCarta(const QVariantMap& l, DestinatarioDaCarta d, const QDate& emissao,
                                                  const QString& dataDigitada)
{
    QList<std::pair<QString, QString>> v{
        {QStringLiteral("{Empresa.Razao}"), textoDaCarta(l, "EM_RAZAO")},
        {QStringLiteral("{Empresa.Fantasia}"), textoDaCarta(l, "EM_FANTASIA")},
        {QStringLiteral("{Empresa.Endereco.Logradouro}"), textoDaCarta(l, "EM_ENDERECO")},
        {QStringLiteral("{Empresa.Endereco.Numero}"), textoDaCarta(l, "EM_NUMERO")},
        {QStringLiteral("{Empresa.Endereco.Complemento}"), textoDaCarta(l, "EM_COMPLEMENTO")},
        {QStringLiteral("{Empresa.Cnpj}"), FormatarCnpjCpf(textoDaCarta(l, "EM_CNPJ"))}};
    // In a supplier letter the {Cliente...} markers get no pair, so nothing here replaces them;
    // the same holds for {Fornecedor...} in a client letter.
    if (d == DestinatarioDaCarta::Cliente) {
        const QString cadastro = textoDaCarta(l, "CL_DATACAD");
        v += QList<std::pair<QString, QString>>{
            {QStringLiteral("{Cliente.Nome}"), textoDaCarta(l, "CL_RAZAO")},
            {QStringLiteral("{Cliente.Fantasia}"), textoDaCarta(l, "CL_FANTASIA")},
            {QStringLiteral("{Cliente.Endereco.Logradouro}"), textoDaCarta(l, "CL_ENDERECO")},
            {QStringLiteral("{Cliente.Endereco.Numero}"), textoDaCarta(l, "CL_NUMERO")},
            {QStringLiteral("{Cliente.Endereco.Complemento}"), textoDaCarta(l, "CL_COMPLEMENTO")},
            {QStringLiteral("{Cliente.CNPJ/CPF}"), umOuOutro(l, "CL_CNPJ", "CL_CPF")},
            {QStringLiteral("{Cliente.DataCad}"), cadastro},
            // The legend offers these two: filled as well.
            {QStringLiteral("{Cliente.DataCadastro}"), cadastro},
            {QStringLiteral("{Cliente.Email}"), textoDaCarta(l, "CL_EMAIL")},
            {QStringLiteral("{Cliente.IE/RG}"), umOuOutro(l, "CL_INSC", "CL_RG")},
            {QStringLiteral("{Cliente.Cidade}"), textoDaCarta(l, "CL_CIDADE")},
            {QStringLiteral("{Cliente.Estado}"), textoDaCarta(l, "CL_EST")},
            {QStringLiteral("{Cliente.Bairro}"), textoDaCarta(l, "CL_BAIRRO")},
            {QStringLiteral("{Cliente.Pais}"), textoDaCarta(l, "CL_PAIS")},
            {QStringLiteral("{Cliente.CEP}"), textoDaCarta(l, "CL_CEP")}};
    }
    // For 5 March 2024 the day and month are "5" and "3", without a leading zero, and the long
    // form reads city, comma, "5 de", month name, "de 2024", with no space after the comma.
    // `dataDigitada` is inserted as typed and is not compared with `emissao`. An invalid `emissao`
    // would give 0 for day, month and year, so callers need a valid date.
    v += QList<std::pair<QString, QString>>{
        {QStringLiteral("{Empresa.Cidade}"), textoDaCarta(l, "EM_CIDADE")},
        {QStringLiteral("{Empresa.Estado}"), textoDaCarta(l, "EM_ESTADO")},
        {QStringLiteral("{Empresa.Bairro}"), textoDaCarta(l, "EM_BAIRRO")},
        {QStringLiteral("{Outros.DiaEmissao}"), QString::number(emissao.day())},
        {QStringLiteral("{Outros.MesEmissao}"), QString::number(emissao.month())},
        {QStringLiteral("{Outros.AnoEmissao}"), QString::number(emissao.year())},
        {QStringLiteral("{Outros.MesExtencoEmissao}"), NomeDoMes(emissao.month())},
        {QStringLiteral("{Outros.DataEmissao}"), dataDigitada},
        {QStringLiteral("{Outros.DataEmissaoExtenso}"),
         textoDaCarta(l, "EM_CIDADE") + QStringLiteral(",%1 de %2 de %3")
                                            .arg(emissao.day())
                                            .arg(NomeDoMes(emissao.month()))
                                            .arg(emissao.year())}};
    if (d == DestinatarioDaCarta::Fornecedor)
        v += QList<std::pair<QString, QString>>{
            {QStringLiteral("{Fornecedor.Nome}"), textoDaCarta(l, "FO_RAZAO")},
            {QStringLiteral("{Fornecedor.Fantasia}"), textoDaCarta(l, "FO_FANTASIA")},
            {QStringLiteral("{Fornecedor.Endereco.Logradouro}"), textoDaCarta(l, "FO_ENDERECO")},
            {QStringLiteral("{Fornecedor.Endereco.Complemento}"), textoDaCarta(l, "FO_COMPLEMENTO")},
            {QStringLiteral("{Fornecedor.Endereco.Numero}"), textoDaCarta(l, "FO_NUMERO")},
            {QStringLiteral("{Fornecedor.Endereco.Bairro}"), textoDaCarta(l, "FO_BAIRRO")},
            {QStringLiteral("{Fornecedor.Endereco.Cidade}"), textoDaCarta(l, "FO_CIDADE")},
            {QStringLiteral("{Fornecedor.Endereco.CEP}"), textoDaCarta(l, "FO_CEP")},
            {QStringLiteral("{Fornecedor.CNPJ/CPF}"), umOuOutro(l, "FO_CNPJ", "FO_CPF")},
            {QStringLiteral("{Fornecedor.IE/RG}"), umOuOutro(l, "FO_INSC", "FO_RG")},
            {QStringLiteral("{Fornecedor.DataCadastro}"), textoDaCarta(l, "FO_DATACAD")}};
    return v;
}

// Each letter is filled and parsed on its own, then appended to `todas`. With no rows, the result
// is the rich text of an empty document.
QByteArray cartasMescladas(const QByteArray& modelo, const QList<QVariantMap>& linhas, DestinatarioDaCarta d,
                           const QDate& emissao, const QString& dataDigitada)
{
    QTextDocument todas;
    QTextCursor fim(&todas);
    bool primeira = true;
    for (const QVariantMap& l : linhas) {
        // Starts again from the untouched template for each row, because filling replaces the
        // markers and leaves none for the next recipient.
        RtfMarkers carta(modelo);
        for (const auto& [marcador, valor] : valoresDaCarta(l, d, emissao, dataDigitada))
            carta.substituir(marcador, valor);
        QTextDocument uma;
        lerRtf(carta.rtf(), uma);
        fim.movePosition(QTextCursor::End);
        if (!primeira) {
            // The letter starts a page of its own.
            QTextBlockFormat quebra = uma.begin().blockFormat();
            // Only the page break is added to the letter's own first-block format, so its
            // alignment and indents are kept.
            quebra.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            fim.insertBlock(quebra);
        }
        // Remembered before the insertion, which moves `fim` to the end of the new letter.
        const int inicio = fim.position();
        fim.insertFragment(QTextDocumentFragment(&uma));
        // The inserted fragment can bring its own first-block format over the one just set, so the
        // page break is applied again at the start of the letter. The first letter gets none,
        // which avoids a blank leading page.
        if (!primeira) {
            QTextCursor c(&todas);
            c.setPosition(inicio);
            QTextBlockFormat f = c.blockFormat();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            c.setBlockFormat(f);
        }
        primeira = false;
    }
    return rtfDoDocumento(todas);
}

QString pastaDasCartas()
{
    // The default is an empty string, which modelosDaPasta takes as no folder.
    return LerIni(QStringLiteral("Opcoes"), QStringLiteral("Diretorio RTF"), QString(),
                  iniFilePath(QStringLiteral("KvFolha.Ini")));
}

QStringList modelosDaPasta(const QString& pasta)
{
    // QDir treats an empty path as the current directory, so without this test templates would be
    // listed from wherever the program runs.
    if (pasta.isEmpty())
        return {};
    const QDir d(pasta);
    QStringList modelos;
    // The name is appended with no separator, so `pasta` must end in one: "cartas/" and
    // "aviso.rtf" give "cartas/aviso.rtf". The filters are listed explicitly because QDir leaves
    // hidden and system files out by default.
    for (const QString& nome : d.entryList({QStringLiteral("*.rtf")}, QDir::Files | QDir::Hidden | QDir::System,
                                           QDir::Name | QDir::IgnoreCase))
        modelos << pasta + nome;
    return modelos;
}

// One fixed name per user folder, so every merged letter shares the same file.
QString arquivoDaCartaMesclada()
{
    return homeFolder() + QStringLiteral("/temp.rtf");
}

std::optional<QString> razaoDaEmpresaDaCarta(const QString& codigo)
{
    return RazaoDaEmpresa(codigo);
}

// Looks the name up within the user's companies, as the merge query does, so a code found here
// belongs to a party those companies can write to. The status is not tested: an inactive client is
// found here but gets no letter.
std::optional<QString> razaoDaParteDaCarta(DestinatarioDaCarta d, const QString& reduzido)
{
    const QString tabela = d == DestinatarioDaCarta::Cliente ? QStringLiteral("CLIENTES") : QStringLiteral("FORNECEDORES");
    // The statement gives the table no alias, so the table name itself serves as the qualifier.
    const QString empresas = EscopoDasEmpresas().condicao(tabela, tabela);
    // The two statements differ only in names. With no ordering, a code present in several
    // companies returns whichever row the database delivers first.
    QString sql = d == DestinatarioDaCarta::Cliente
                      ? QStringLiteral("select first 1 CL_RAZAO from CLIENTES where CL_REDUZIDO = :C")
                      : QStringLiteral("select first 1 FO_RAZAO from FORNECEDORES where FO_REDUZIDO = :C");
    if (!empresas.isEmpty())
        sql += QStringLiteral(" and ") + empresas;
    const QVariant v = firstValue(sql, {{QStringLiteral("C"), reduzido}});
    // An invalid value means that no row matched; a name that is merely blank is returned as an
    // empty string.
    if (!v.isValid())
        return std::nullopt;
    return v.toString().trimmed();
}

}  // namespace kv::reportgen
