/*
 * Finds the client with the same document as a supplier, or inserts one built from the supplier's
 * row. Everything happens in one transaction: the supplier is read, its document is looked up
 * among the clients, and only when that fails are a key and a reduced code chosen and the row
 * assembled. The column pairs at the top drive the copy, limited to the columns that the CLIENTES
 * table and the supplier row really have, so a database lacking some of them still works.
 */
#include "finance/receivables/ClientFromSupplier.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "common/NextKeys.h"
#include "finance/receivables/ReceivableTitleLookups.h"
#include "finance/receivables/TitleStatements.h"

#include <QSqlRecord>
#include <QSet>

#include <stdexcept>

namespace kv::finance::receivables {

namespace {

// Client column <- supplier column, as the registries keep the same person.
const char* const kCopiados[][2] = {
    {"PL_CTA", "PL_CTA"},           {"CL_DATACAD", "FO_DATACAD"},     {"CL_CNPJ", "FO_CNPJ"},
    {"CL_INSC", "FO_INSC"},         {"CL_CCM", "FO_CCM"},             {"CL_RG", "FO_RG"},
    {"CL_CPF", "FO_CPF"},           {"CL_FANTASIA", "FO_FANTASIA"},   {"CL_RAZAO", "FO_RAZAO"},
    {"CL_ENDERECO", "FO_ENDERECO"}, {"CL_NUMERO", "FO_NUMERO"},       {"CL_COMPLEMENTO", "FO_COMPLEMENTO"},
    {"CL_BAIRRO", "FO_BAIRRO"},     {"CL_CEP", "FO_CEP"},             {"CL_CIDADE", "FO_CIDADE"},
    {"CL_EST", "FO_EST"},           {"CL_PAIS", "FO_PAIS"},           {"CL_CXPOSTAL", "FO_CXPOSTAL"},
    {"CL_ZIPCODE", "FO_ZIPCODE"},   {"CL_TEL1", "FO_TEL1"},           {"CL_TEL2", "FO_TEL2"},
    {"CL_FAX", "FO_FAX"},           {"CL_TELRES1", "FO_TELRES1"},     {"CL_TELRES2", "FO_TELRES2"},
    {"CL_TELRES3", "FO_TELRES3"},   {"CL_RAMALCOM1", "FO_RAMALCOM1"}, {"CL_RAMALCOM2", "FO_RAMALCOM2"},
    {"CL_RAMALCOM3", "FO_RAMALCOM3"}, {"CL_RAMALRES1", "FO_RAMALRES1"}, {"CL_RAMALRES2", "FO_RAMALRES2"},
    {"CL_EMAIL", "FO_EMAIL"},       {"CL_URL", "FO_URL"},             {"CL_STATUS", "FO_STATUS"},
    {"CL_DATAANI", "FO_DATAANI"},   {"CL_GRUPO", "FO_GRUPO"},         {"CL_PRODUTOR", "FO_PRODUTOR"},
    {"CL_EXPEDIDOR", "FO_EXPEDIDOR"}, {"CL_ORIGINALDE", "FO_ORIGINALDE"}, {"CL_CONTACOMPLETA", "FO_CONTACOMPLETA"},
    {"US_NOME", "US_NOME"},         {"US_DATA", "US_DATA"},           {"TR_REGISTRO", "TR_REGISTRO"},
    {"AT_CODIGO", "AT_CODIGO"},     {"FO_REGISTRO", "FO_REGISTRO"},   {"BC_CODIGO", "BC_CODIGO"},
};

// Reads the table's column names from Firebird's system catalogue. Unquoted names are stored there
// in upper case, so the table has to be passed that way; the names come back padded with blanks,
// hence the trim.
QSet<QString> colunas(const QString& tabela)
{
    QSet<QString> s;
    QSqlQuery q = executarTitulos(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                                 "where RDB$RELATION_NAME = :T"),
                                  {{QStringLiteral("T"), tabela}});
    while (db::nextRow(q))
        s.insert(q.value(0).toString().trimmed());
    return s;
}

// Translates the supplier's type letter into the client's digit; a letter outside these three
// gives an empty type.
QString tipoDoCliente(const QString& tipoFornecedor)
{
    if (tipoFornecedor == QLatin1String("J"))
        return QStringLiteral("1");
    if (tipoFornecedor == QLatin1String("F"))
        return QStringLiteral("2");
    if (tipoFornecedor == QLatin1String("O"))
        return QStringLiteral("3");
    return {};
}

}  // namespace

ClientFromSupplier::Resultado ClientFromSupplier::incluir(const QString& reduzidoFornecedor, const QString& empresa)
{
    Resultado r;
    naTransacao([&] {
        // The supplier and client registries are resolved separately, each by its own setting, so
        // the two company codes may differ from each other and from the title's company.
        const QString empresaFornecedores =
            ReceivableTitleLookups::empresaCadastro(QStringLiteral("EM_FORNECEDORCOD"), empresa);
        QSqlQuery f = executarTitulos(QStringLiteral("select * from FORNECEDORES where FO_REDUZIDO = :R and CECODEMP = :E"),
                                      {{QStringLiteral("R"), reduzidoFornecedor.trimmed()},
                                       {QStringLiteral("E"), empresaFornecedores}});
        // Thrown before a client key is drawn or a row is written.
        if (!db::nextRow(f))
            throw std::runtime_error("Fornecedor não cadastrado.");
        const QSqlRecord fornecedor = f.record();
        const QString tipo = fornecedor.value(QStringLiteral("FO_TIPO")).toString().trimmed();
        // Only type "F" is matched by CPF; the other types, a blank one included, go by CNPJ. The
        // same choice picks the client column searched below.
        const bool pessoa = tipo == QLatin1String("F");
        const QString documento =
            fornecedor.value(pessoa ? QStringLiteral("FO_CPF") : QStringLiteral("FO_CNPJ")).toString().trimmed();
        const QString empresaClientes = ReceivableTitleLookups::empresaCadastro(QStringLiteral("EM_CLIENTECOD"), empresa);
        // Several clients may share a document; the order makes the lowest CFCODIGO win each time.
        const QVariant existente = primeiroValor(
            QStringLiteral("select first 1 CFCODIGO, CL_REDUZIDO from CLIENTES where %1 = :D and CECODEMP = :E "
                           "order by CFCODIGO")
                .arg(pessoa ? QStringLiteral("CL_CPF") : QStringLiteral("CL_CNPJ")),
            {{QStringLiteral("D"), documento}, {QStringLiteral("E"), empresaClientes}});
        // An empty document must not count as a match, or a supplier without one would be tied to
        // whichever client also has a blank document. Such a supplier gets a new client.
        if (!existente.isNull() && !documento.isEmpty()) {
            r.cliente = existente.toInt();
            r.reduzido = primeiroValor(QStringLiteral("select CL_REDUZIDO from CLIENTES where CFCODIGO = :C"),
                                       {{QStringLiteral("C"), r.cliente}})
                             .toString()
                             .trimmed();
            // Leaves only the lambda: the result goes back with novo still false, and the existing
            // client's data is not updated.
            return;
        }
        r.cliente = primeiroValor(QStringLiteral("select REGISTRO from SP_GENERATOR_CLIENTES")).toInt();
        r.reduzido = reduzidoFornecedor.trimmed();
        // The reduced code is checked within the client registry's company only, so the same code
        // in another company does not matter.
        const int emUso = primeiroValor(QStringLiteral("select count(*) from CLIENTES where CECODEMP = :E and CL_REDUZIDO = :R"),
                                        {{QStringLiteral("E"), empresaClientes}, {QStringLiteral("R"), r.reduzido}})
                              .toInt();
        // Covers both a code already taken and a blank one, neither of which can identify the new
        // client.
        if (emUso > 0 || r.reduzido.isEmpty())
            r.reduzido = StrZero(ProximoCodigoEmpresa(QStringLiteral("Clientes"), QStringLiteral("Cl_Reduzido"), empresaClientes), 5);
        // These values are set here because they don't come straight from a supplier column. None
        // of them is a target in the copy list, so the loop below can't overwrite them; keep it so
        // when adding pairs.
        QVariantMap linha{{QStringLiteral("CFCODIGO"), r.cliente},
                          {QStringLiteral("CECODEMP"), empresaClientes},
                          {QStringLiteral("CL_REDUZIDO"), r.reduzido},
                          {QStringLiteral("CL_DETALHARFATURA"), QStringLiteral("N")},
                          {QStringLiteral("CL_TIPO"), tipoDoCliente(tipo)}};
        const QSet<QString> doCliente = colunas(QStringLiteral("CLIENTES"));
        for (const auto& par : kCopiados) {
            const QString cliente = QString::fromLatin1(par[0]);
            const QString origem = QString::fromLatin1(par[1]);
            // A pair is skipped when either side lacks the column or the supplier's value is null.
            // Leaving the column out of the insert lets its database default apply, where an
            // explicit null would not.
            if (doCliente.contains(cliente) && fornecedor.indexOf(origem) >= 0 && !fornecedor.value(origem).isNull())
                linha.insert(cliente, fornecedor.value(origem));
        }
        // The one fixed value whose column is treated as optional; naming a column that the table
        // lacks would make the insert fail.
        if (!doCliente.contains(QStringLiteral("CL_DETALHARFATURA")))
            linha.remove(QStringLiteral("CL_DETALHARFATURA"));
        inserirLinha(QStringLiteral("CLIENTES"), linha);
        // Set after the insert, so a failed write never reports a new client.
        r.novo = true;
    });
    return r;
}

}  // namespace kv::finance::receivables
