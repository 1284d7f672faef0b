/*
 * Loads one saved outgoing invoice from the database and flattens its related rows into a single
 * map, plus a list of items and a list of titles. The invoice row comes first, the recipient is
 * then settled under common names, and company, nature and carrier are merged in without replacing
 * what is already there. That makes the order of the steps part of the result: an earlier source
 * wins over a later one with the same column name. All queries run on the second connection and
 * are keyed by the invoice's own register, so the related rows are reached by joins from
 * NOTASAIDA.
 */
#include "nfe/NotaNfe.h"

#include "db/Connection.h"
#include "db/Statement.h"

#include <QSqlRecord>
#include <QStringList>

namespace kv::nfe {

namespace {

// Runs a query and turns its rows into maps keyed by upper-case column name. The binder ignores
// the parameter's name and gives the register to whatever is asked, so a query passed here can
// have no other parameter than the register.
std::vector<QVariantMap> linhas(const QString& sql, int registro)
{
    QSqlQuery q = db::executeStatement(db::connection(db::kSecondConnection), sql,
                                       [registro](const QString&) { return std::optional<QVariant>(registro); });
    std::vector<QVariantMap> r;
    while (db::nextRow(q)) {
        const QSqlRecord rec = q.record();
        QVariantMap m;
        // If a query returns two columns of the same name, the later one replaces the earlier,
        // because insert overwrites. Queries that need both must give one of them an alias.
        for (int i = 0; i < rec.count(); ++i)
            m.insert(rec.fieldName(i).toUpper(), rec.value(i));
        r.push_back(std::move(m));
        // Ends the loop after the first row for a statement the helper reports as returning a
        // single row, without asking for another.
        if (db::returnsSingletonRow(q, sql))
            break;
    }
    return r;
}

// First row or an empty map. Callers can read from the empty map without a check: a missing column
// gives a null QVariant.
QVariantMap linha(const QString& sql, int registro)
{
    auto r = linhas(sql, registro);
    return r.empty() ? QVariantMap() : r.front();
}

// Merges without overwriting: a key already in destino stays, even when its value is null. Values
// that must replace an existing one are put in with insert instead.
void juntar(QVariantMap& destino, const QVariantMap& origem)
{
    for (auto it = origem.begin(); it != origem.end(); ++it)
        if (!destino.contains(it.key()))
            destino.insert(it.key(), it.value());
}

// The recipient's columns under the CL_* names: the invoice's own
// recipient data when it has it, else the client's or the supplier's row.
void destinatario(QVariantMap& n, int registro)
{
    // Anything but "F", a null included, is treated as a client.
    const bool fornecedor = n.value("NF_TIPO_CLI_FOR").toString().trimmed() == QLatin1String("F");
    if (fornecedor) {
        const QVariantMap f = linha(QStringLiteral(
            "select f.FO_TIPO, f.FO_CNPJ, f.FO_CPF, f.FO_RAZAO, f.FO_ENDERECO, f.FO_NUMERO, f.FO_COMPLEMENTO, "
            "f.FO_BAIRRO, f.MU_CODIGOMUNICIPIO, f.FO_CIDADE, f.FO_EST, f.FO_CEP, f.FO_TEL1, f.FO_INSC, f.FO_EMAIL, "
            "f.FO_REDUZIDO, p.CODIGO, p.NOME from NOTASAIDA n join FORNECEDORES f on f.CFCODIGO = n.CFCODIGO "
            "left join TABELA_PAISES p on p.SIGLA = f.FO_PAIS where n.NF_REGISTRO = :R"), registro);
        // Pairs of target key and source column. The supplier's columns are renamed to the
        // client's names, so readers of the map need not know which kind of recipient it is. The
        // country's generic CODIGO and NOME get names of their own here.
        const char* pares[][2] = {{"CL_TIPO", "FO_TIPO"},       {"CL_CNPJ", "FO_CNPJ"},
                                  {"CL_CPF", "FO_CPF"},         {"CL_RAZAO", "FO_RAZAO"},
                                  {"CL_ENDERECO", "FO_ENDERECO"}, {"CL_NUMERO", "FO_NUMERO"},
                                  {"CL_COMPLEMENTO", "FO_COMPLEMENTO"}, {"CL_BAIRRO", "FO_BAIRRO"},
                                  {"MU_CODIGOMUNICIPIO", "MU_CODIGOMUNICIPIO"}, {"CL_CIDADE", "FO_CIDADE"},
                                  {"CL_EST", "FO_EST"},         {"CL_CEP", "FO_CEP"},
                                  {"CL_TEL1", "FO_TEL1"},       {"CL_INSC", "FO_INSC"},
                                  {"CL_EMAIL", "FO_EMAIL"},     {"CL_REDUZIDO", "FO_REDUZIDO"},
                                  {"CODIGO_PAIS", "CODIGO"},    {"NOME_PAIS", "NOME"}};
        // Uses insert, so the supplier's values replace whatever the invoice row had under these
        // keys. With no supplier row they are all set to null.
        for (const auto& p : pares)
            n.insert(QString::fromLatin1(p[0]), f.value(QString::fromLatin1(p[1])));
        return;
    }
    const QVariantMap c = linha(QStringLiteral(
        "select c.CL_TIPO, c.CL_CNPJ, c.CL_CPF, c.CL_RAZAO, c.CL_ENDERECO, c.CL_NUMERO, c.CL_COMPLEMENTO, "
        "c.CL_BAIRRO, c.MU_CODIGOMUNICIPIO, c.CL_CIDADE, c.CL_EST, c.CL_CEP, c.CL_TEL1, c.CL_INSC, "
        "c.CL_EMAIL_NEW, c.CL_REDUZIDO, p.CODIGO, p.NOME from NOTASAIDA n join CLIENTES c on c.CFCODIGO = n.CFCODIGO "
        "left join TABELA_PAISES p on p.SIGLA = c.CL_PAIS where n.NF_REGISTRO = :R"), registro);
    const QString tipo = c.value("CL_TIPO").toString().trimmed();
    // Clients store the person type as a code, and "2" becomes "F"; any other value, or no client
    // row at all, becomes "J". The supplier branch above copies FO_TIPO unchanged.
    n.insert("CL_TIPO", tipo == QLatin1String("2") ? QStringLiteral("F") : QStringLiteral("J"));
    // Short name, country and the type above come from the client's row in both cases below,
    // because they are set before the choice is made.
    n.insert("CL_REDUZIDO", c.value("CL_REDUZIDO"));
    n.insert("CODIGO_PAIS", c.value("CODIGO"));
    n.insert("NOME_PAIS", c.value("NOME"));
    // The recipient's name decides: once NF_RAZAO is filled, the address and documents are taken
    // from the invoice as a whole and gaps aren't filled from the client's row.
    if (!n.value("NF_RAZAO").toString().trimmed().isEmpty()) {
        // The invoice carries its own recipient.
        const QString cnpj = n.value("NF_CNPJ").toString();
        const char* pares[][2] = {{"CL_RAZAO", "NF_RAZAO"},     {"CL_ENDERECO", "NF_ENDERECO"},
                                  {"CL_NUMERO", "NF_ENDNUMERO"}, {"CL_BAIRRO", "NF_BAIRRO"},
                                  {"MU_CODIGOMUNICIPIO", "NF_CODIGOMUNICIPIO"}, {"CL_CIDADE", "NF_CIDADE"},
                                  {"CL_EST", "NF_ESTADO"},      {"CL_CEP", "NF_CEP"},
                                  {"CL_TEL1", "NF_TELEFONE"},   {"CL_INSC", "NF_INSCEST"}};
        for (const auto& p : pares)
            n.insert(QString::fromLatin1(p[0]), n.value(QString::fromLatin1(p[1])));
        // The invoice has one document column for both kinds, so it is copied to both keys, with
        // the CPF cut to at most 15 characters. CL_TIPO, set above, tells the kind of person.
        n.insert("CL_CNPJ", cnpj);
        n.insert("CL_CPF", cnpj.left(15));
        // Blanked on purpose of consistency: the client's complement or e-mail must not appear
        // beside an address that came from the invoice.
        n.insert("CL_COMPLEMENTO", QString());
        n.insert("CL_EMAIL", QString());
        return;
    }
    for (const char* col : {"CL_CNPJ", "CL_CPF", "CL_RAZAO", "CL_ENDERECO", "CL_NUMERO", "CL_COMPLEMENTO",
                            "CL_BAIRRO", "MU_CODIGOMUNICIPIO", "CL_CIDADE", "CL_EST", "CL_CEP", "CL_TEL1", "CL_INSC"})
        n.insert(QString::fromLatin1(col), c.value(QString::fromLatin1(col)));
    // The client's address for mail is read from CL_EMAIL_NEW but offered as CL_EMAIL, the same
    // key as in the other two branches.
    n.insert("CL_EMAIL", c.value("CL_EMAIL_NEW"));
}

}  // namespace

// Collects everything into n first and moves it into the result once complete. The recipient must
// be resolved before the company is merged, so that the shared column names already hold the
// recipient's values.
NotaNfe lerNotaNfe(int registro)
{
    NotaNfe r;
    QVariantMap n = linha(QStringLiteral("select * from NOTASAIDA where NF_REGISTRO = :R"), registro);
    // Without an invoice row the result stays empty, which is what vazia() reports, and the
    // remaining queries are skipped.
    if (n.isEmpty())
        return r;
    destinatario(n, registro);
    QVariantMap e = linha(QStringLiteral("select e.*, e.MU_CODIGOMUNICIPIO as CODMUNICIPIO_EMPRESA from NOTASAIDA n "
                                         "join EMPRESAS e on e.CECODEMP = n.CECODEMP where n.NF_REGISTRO = :R"),
                          registro);
    // The company's municipality is kept under CODMUNICIPIO_EMPRESA; the plain name belongs to the
    // recipient, so the company's copy is taken out before the merge.
    e.remove("MU_CODIGOMUNICIPIO");
    juntar(n, e);
    QVariantMap no = linha(QStringLiteral("select o.NO_CODIGO, o.NO_DESCRICAO, o.NO_CONSUMIDOR from NOTASAIDA n "
                                          "join NATUREZAOPE o on o.NO_REGISTRO = n.NO_REGISTRO where n.NF_REGISTRO = :R"),
                           registro);
    juntar(n, no);
    const QString cfop = no.value("NO_CODIGO").toString().trimmed();
    const QChar d = cfop.isEmpty() ? QChar() : cfop.at(0);
    // The first digit of the CFOP tells the direction: 1 to 3 is an entry, the rest an exit, so
    // "1102" gives "E" and "5102" gives "S". With no nature, d is the null character and the
    // result is "S".
    n.insert("TIPO_ES", d >= u'1' && d <= u'3' ? QStringLiteral("E") : QStringLiteral("S"));
    juntar(n, linha(QStringLiteral("select t.TR_NOME, t.TR_CNPJ, t.TR_CPF, t.TR_INSCEST, t.TR_ENDERECO, t.TR_CIDADE, "
                                   "t.TR_ESTADO from NOTASAIDA n join TRANSPORTADORA t on t.TR_REGISTRO = n.TR_REGISTRO "
                                   "where n.NF_REGISTRO = :R"),
                    registro));
    const QVariantMap f = linha(QStringLiteral("select f.TIPO from NOTASAIDA n join FORMAPAGTO f on "
                                               "f.FO_REGISTRO = n.FO_REGISTRO where n.NF_REGISTRO = :R"),
                                registro);
    // Set even when the invoice has no payment form; the value is then null.
    n.insert("TIPO_PGTO", f.value("TIPO"));
    // The operation's natures for services (CFOP x933), which its service
    // items take.
    QStringList servicos;
    // In LIKE the underscore stands for exactly one character, so 5933 and 6933 both match. The
    // operation may name up to four natures, and an invoice to a supplier yields none because of
    // the coalesce condition. The codes end up joined as "5933,6933", or as an empty string.
    for (const QVariantMap& c :
         linhas(QStringLiteral(
                    "select o.NO_CODIGO from NOTASAIDA n join OPSAIDA d on d.OD_REGISTRO = n.OD_REGISTRO "
                    "join NATUREZAOPE o on o.NO_REGISTRO in (d.NO_REGISTRO, d.NO_REGISTRO1, "
                    "d.NO_REGISTRO2, d.NO_REGISTRO3) where n.NF_REGISTRO = :R and "
                    "coalesce(n.NF_TIPO_CLI_FOR, 'C') <> 'F' and o.NO_CODIGO like '_933%'"),
                registro))
        servicos << c.value("NO_CODIGO").toString().trimmed();
    n.insert("CFOPS_SERVICO", servicos.join(u','));
    // n is moved from here, so later steps have to read the invoice through r.
    r.nota = std::move(n);

    // The left joins keep items that have no product or nature, with nulls in those columns. The
    // subquery takes the first match in ICMSTRIB, so a code listed there several times neither
    // fails nor repeats the item.
    r.itens =
        linhas(QStringLiteral("select i.*, p.PR_BARRAS, p.PR_CLASSFISCAL, p.PR_CODFABRICANTE, "
                              "p.PR_CODSERVICO, o.NO_CODIGO as IT_NO_CODIGO, "
                              "(select first 1 t.RTC_CODIGO_CRT from ICMSTRIB t where t.RTC_CODIGO = "
                              "i.IT_RTICMS) as RTC_CODIGO_CRT "
                              "from NOTASAIDAITENS i left join PRODUTOS p on p.PR_REGISTRO = i.PR_REGISTRO "
                              "left join NATUREZAOPE o on o.NO_REGISTRO = i.NO_REGISTRO where i.NF_REGISTRO "
                              "= :R order by i.IT_NUMERO"),
               registro);
    const bool fornecedor = r.texto("NF_TIPO_CLI_FOR").trimmed() == QLatin1String("F");
    // The table name can't be a bound parameter, so it is chosen between two fixed names and
    // placed in the text; the register is still bound as :R. Supplier invoices have their titles
    // in FORTitulos, the others in CliTitulos.
    r.titulos = linhas(QStringLiteral(" Select T.TP_CODIGO, C.* from %1 C LEFT JOIN TIPOS T ON "
                                      "(T.TP_REGISTRO = C.TP_REGISTRO) Where C.NF_Registro = :R "
                                      "order by C.TI_DTAVENCIMENTO")
                           .arg(fornecedor ? QStringLiteral("FORTitulos") : QStringLiteral("CliTitulos")),
                       registro);
    return r;
}

}  // namespace kv::nfe
