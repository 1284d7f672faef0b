/*
 * Turns codes typed in a form into registry rows for the stock movement code. Each lookup first
 * normalises or rejects the text, then binds it into a query that runs on the second connection
 * through the local reader class, and returns nullopt both for unusable text and for no row, so a
 * caller cannot tell the two apart. Operation and party codes are matched in their zero-padded
 * form: the party lookup pads its own code, while the operation lookup compares the code exactly
 * as it receives it, so it has to be padded beforehand.
 */
#include "stock/CadastrosMovimentacao.h"

#include "common/FieldLookups.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "stock/ColunasProduto.h"

namespace kv::stock {

namespace {

// A one-row read on the second connection.
class Leitura : public db::DataSet {
public:
    // The connection is chosen in the constructor, before any open(), so no query built from this
    // class can run on the default connection by oversight.
    explicit Leitura(const QString& sql) : db::DataSet(sql)
    {
        setConnectionName(QString::fromLatin1(db::kSecondConnection));
    }
    // Trimming here means that padding blanks in a stored column never reach the results, and that
    // a column holding only blanks counts as empty in the tests below.
    QString texto(const char* campo) const { return field(QString::fromLatin1(campo)).asString().trimmed(); }
    int inteiro(const char* campo) const { return field(QString::fromLatin1(campo)).asInteger(); }
};

// Pads a non-negative whole number with leading zeros; text that is blank, not numeric, negative
// or too large for 64 bits gives an empty string. The width is a minimum, not a limit: with four
// digits "7" becomes "0007" and "0012" stays as it is, but "12345" keeps its five digits.
QString comZeros(const QString& texto, int digitos)
{
    bool numero = false;
    const qlonglong n = texto.trimmed().toLongLong(&numero);
    return numero && n >= 0 ? QStringLiteral("%1").arg(n, digitos, 10, QLatin1Char('0')) : QString();
}

}  // namespace

std::optional<TipoLido> LerTipoMovimento(const QString& codigo)
{
    bool numero = false;
    const int n = codigo.trimmed().toInt(&numero);
    // Blank text, letters and numbers beyond the int range all stop here, before any query is
    // made.
    if (!numero)
        return std::nullopt;
    Leitura q(
        QStringLiteral("select EMT_TIPO, EMT_DESCRICAO from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = :R"));
    q.setParam(QStringLiteral("R"), n);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return TipoLido{q.texto("EMT_TIPO"), q.texto("EMT_DESCRICAO")};
}

QString CodigoOperacaoDigitado(const QString& texto)
{
    return comZeros(texto, 4);
}

std::optional<OperacaoLida> LerOperacao(const QString& empresa, const QString& letra, const QString& codigo)
{
    // The two tables name their columns differently, so both statements alias them to REGISTRO,
    // DESCRICAO and ALTERA and the code below reads either result alike. The left join keeps an
    // operation whose nature has no row in NATUREZAOPE.
    const bool entrada = letra == QLatin1String("E");
    Leitura q(entrada ? QStringLiteral("select O.OE_REGISTRO as REGISTRO, O.OE_DESCRICAO as DESCRICAO, "
                                       "O.OE_ALTERA_VALOR_COMPRA as ALTERA, O.NO_REGISTRO, N.NO_CODIGO from "
                                       "OPENTRADA O left join NATUREZAOPE N on N.NO_REGISTRO = O.NO_REGISTRO "
                                       "where O.CECODEMP = :E and O.OE_CODIGO = :C")
                      : QStringLiteral("select O.OD_REGISTRO as REGISTRO, O.OD_DESCRICAO as DESCRICAO, "
                                       "O.OE_ALTERA_VALOR_COMPRA as ALTERA, O.NO_REGISTRO, N.NO_CODIGO from "
                                       "OPSAIDA O left join NATUREZAOPE N on N.NO_REGISTRO = O.NO_REGISTRO "
                                       "where O.CECODEMP = :E and O.OD_CODIGO = :C"));
    q.setParam(QStringLiteral("E"), empresa);
    q.setParam(QStringLiteral("C"), codigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    OperacaoLida o;
    o.registro = q.inteiro("REGISTRO");
    o.descricao = q.texto("DESCRICAO");
    // A blank flag is read as "N", so callers always get a non-empty value to compare.
    o.ALTERA_CUSTO = q.texto("ALTERA").isEmpty() ? QStringLiteral("N") : q.texto("ALTERA");
    o.NO_REGISTRO = q.inteiro("NO_REGISTRO");
    o.NO_CODIGO = q.texto("NO_CODIGO");
    return o;
}

std::optional<ParteLida> LerParte(const QString& empresa, const QString& tipoParte, const QString& reduzido)
{
    const QString codigo = comZeros(reduzido, 5);
    if (codigo.isEmpty())
        return std::nullopt;
    const bool cliente = tipoParte == QLatin1String("C");
    // Clients and suppliers may be registered under another company than the one in use, and each
    // kind has its own setting for it. A blank setting falls back to the given company when :E is
    // bound.
    const QString cadastro =
        PegarEmpresaCadastro(cliente ? QStringLiteral("EM_CLIENTECOD") : QStringLiteral("EM_FORNECEDORCOD"),
                             empresa)
            .trimmed();
    Leitura q(
        cliente ? QStringLiteral("select first 1 CFCODIGO, CL_RAZAO as RAZAO from CLIENTES where "
                                 "CECODEMP = :E and CL_REDUZIDO = :C")
                : QStringLiteral("select first 1 CFCODIGO, FO_RAZAO as RAZAO from VW_PESQFORNECEDORES where "
                                 "CECODEMP = :E and FO_REDUZIDO = :C"));
    q.setParam(QStringLiteral("E"), cadastro.isEmpty() ? empresa : cadastro);
    q.setParam(QStringLiteral("C"), codigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return ParteLida{q.inteiro("CFCODIGO"), q.texto("RAZAO")};
}

std::optional<NaturezaLida> LerNatureza(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    Leitura q(
        QStringLiteral("select first 1 NO_REGISTRO, NO_DESCRICAO from NATUREZAOPE where NO_CODIGO = :C"));
    q.setParam(QStringLiteral("C"), codigo.trimmed());
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return NaturezaLida{q.inteiro("NO_REGISTRO"), q.texto("NO_DESCRICAO")};
}

std::optional<ProdutoLido> LerProduto(const QString& coluna, const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    // A column name cannot be bound as a parameter, so it is placed in the text;
    // ColunaCodigoProduto limits it to five fixed names. The typed code itself is bound.
    Leitura q(QStringLiteral("select first 1 PR_REGISTRO, PR_DESCRICAO from PRODUTOS where trim(%1) = :C")
                  .arg(ColunaCodigoProduto(coluna)));
    q.setParam(QStringLiteral("C"), codigo.trimmed());
    q.open();
    // A product with a blank description is treated as not found, so a result always has text to
    // show.
    if (q.isEmpty() || q.texto("PR_DESCRICAO").isEmpty())
        return std::nullopt;
    return ProdutoLido{q.inteiro("PR_REGISTRO"), q.texto("PR_DESCRICAO")};
}

}  // namespace kv::stock
