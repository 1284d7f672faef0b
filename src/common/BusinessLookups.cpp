/*
 * Answers small business questions with one short query each, mostly through firstValue, whose
 * null or missing result the conversions turn into 0, false or an empty text. Many settings do not
 * sit with the company asked about: its EMPRESAS row names another company for configuration,
 * products or departments, and that code is resolved first and then used as the key of the second
 * read. Values are bound as parameters, while table and column names are joined into the
 * statement, so those must come from code or from a checked list. No state is kept between calls.
 */
#include "common/BusinessLookups.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/FirstValue.h"
#include "db/DataSet.h"

#include <QRegularExpression>
#include <QSet>

namespace kv {

namespace {

// A column name cannot be bound, so it is joined to the text; the callers here pass literals. A
// null column and a missing row both end as an empty text.
QString companyColumn(const QString& column, const QString& empresa)
{
    return firstValue(QStringLiteral("select ") + column +
                          QStringLiteral(" from EMPRESAS where CECODEMP = :Empresa"),
                      {{QStringLiteral("Empresa"), empresa}})
        .toString()
        .trimmed();
}

}  // namespace

// Accepts blanks around the code and lower case, so whoever builds a name from the code must trim
// and upper-case it too, as AliquotaICMS does.
bool EhUfValida(const QString& uf)
{
    static const QSet<QString> states{
        "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
        "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO",
    };
    return states.contains(uf.trimmed().toUpper());
}

// The origin becomes part of a column name, hence the check before any SQL is built: " sp " passes
// and reads SP_. The destination is only a bound value and needs no check; an unknown one finds no
// row and gives 0.
Decimal AliquotaICMS(const QString& origem, const QString& destino)
{
    if (!EhUfValida(origem))
        return Decimal();
    const QVariant rate = firstValue(QStringLiteral("select ") + origem.trimmed().toUpper() +
                                         QStringLiteral("_ from ALQICMS where AL_DESTINO = :Destino"),
                                     {{QStringLiteral("Destino"), destino}});
    // A DOUBLE PRECISION column gives a double, a NUMERIC one its text.
    if (rate.isNull() || rate.toString().isEmpty())
        return Decimal();
    // A NUMERIC value goes from text straight to Decimal, without a detour through binary floating
    // point that could disturb its digits.
    return rate.typeId() == QMetaType::Double ? Decimal::fromDouble(rate.toDouble())
                                              : Decimal::fromString(rate.toString());
}

QString UfDoCliente(int cliente)
{
    return firstValue(QStringLiteral("select CL_EST from CLIENTES where CFCODIGO = :Cliente"),
                      {{QStringLiteral("Cliente"), cliente}})
        .toString();
}

// The internal rate is the one where origin and destination are the same state. A client with no
// state gives an empty origin, which EhUfValida refuses, so the rate is 0.
Decimal AliquotaIcmsDestino(int cliente)
{
    const QString uf = UfDoCliente(cliente).trimmed();
    return AliquotaICMS(uf, uf);
}

// An own state that is blank or unknown gives 0, just as a client without a state row does.
Decimal AliquotaIcmsInterestadual(int cliente)
{
    return AliquotaICMS(configuracaoEmpresa().EM_ESTADO, UfDoCliente(cliente).trimmed());
}

std::optional<QString> RazaoDaEmpresa(const QString& empresa)
{
    const QVariant v = firstValue(QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :Empresa"),
                                  {{QStringLiteral("Empresa"), empresa}});
    // The test is isValid, not isNull: a null QVariant can still be valid, and a company with a
    // null name must come back as an empty text, not as unknown.
    if (!v.isValid())
        return std::nullopt;
    return v.toString().trimmed();
}

QString EmpresaConfigurador(const QString& empresa)
{
    return companyColumn(QStringLiteral("EM_CODIGOCONFURADOR"), empresa);
}

QString EmpresaProdutos(const QString& empresa)
{
    return companyColumn(QStringLiteral("EM_PRODUTOCOD"), empresa);
}

QString PegarEmpresaDepartamentos(const QString& empresa)
{
    return companyColumn(QStringLiteral("EM_DEPARTAMENTOCOD"), empresa);
}

// The company is not a parameter: it is the current one of configuracaoGlobal(), so the answer
// changes when another company is selected. The kind is compared exactly, and a lower-case "s"
// gives 0 without a query.
int DivisaoDaOperacao(const QString& tipo, int operacao)
{
    QString sql;
    if (tipo == QLatin1String("S"))
        sql = QStringLiteral(
            "select DV_REGISTRO from OPSAIDA where OD_REGISTRO = :Operacao and CECODEMP = :Empresa");
    else if (tipo == QLatin1String("E"))
        sql = QStringLiteral(
            "select DV_REGISTRO from OPENTRADA where OE_REGISTRO = :Operacao and CECODEMP = :Empresa");
    else
        return 0;
    return firstValue(sql, {{QStringLiteral("Operacao"), operacao},
                            {QStringLiteral("Empresa"), configuracaoGlobal().codigo}})
        .toInt();
}

int StatusAprovacaoItem(int tipo)
{
    switch (tipo) {
    case 1:
        return 51;
    case 2:
        return 52;
    case 4:
        return 54;
    default:
        return tipo;
    }
}

// The result ends in a blank, so the next condition can be appended directly.
QString ConectorWhere(const QString& condicao)
{
    return condicao.trimmed().isEmpty() ? QStringLiteral("where ") : QStringLiteral("and ");
}

// With campo T, the values "3, x 05" give "(T = 3) or (T = 5)": x is dropped and 05 is written
// anew from its number. With no integer at all the result is empty, so the caller must not put a
// connector before it unseen. The alternatives have no outer parentheses; joined to other
// conditions by "and", they need a pair around them.
QString MontarCondicaoOr(const QString& campo, const QString& valores)
{
    QString result;
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (const QString& value : valores.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        if (!ok)
            continue;
        // Looks at the result and not at the position in the list, so a dropped first value leaves
        // no leading "or".
        if (!result.trimmed().isEmpty())
            result += QStringLiteral(" or ");
        result += QStringLiteral("(") + campo + QStringLiteral(" = ") + QString::number(number) +
                  QStringLiteral(")");
    }
    return result;
}

}  // namespace kv

#include "common/Formatting.h"

namespace kv {

namespace {

QVariant one(const char* sql, const QVariantMap& params)
{
    return firstValue(QString::fromLatin1(sql), params);
}

// Must match the :Empresa placeholder written in the statements below.
const QString kParamEmpresa = QStringLiteral("Empresa");

// The CODIGOS flag of the configurator company's record.
QString configuratorFlag(const QString& column, const QString& empresa)
{
    // A company that names no configurator is its own: its code then selects the CODIGOS row.
    QString owner = EmpresaConfigurador(empresa);
    if (owner.isEmpty())
        owner = empresa;
    return firstValue(QStringLiteral("select ") + column +
                          QStringLiteral(" from CODIGOS where CECODEMP = :Empresa"),
                      {{kParamEmpresa, owner}})
        .toString()
        .trimmed();
}

}  // namespace

QString CodigoDepartamento(const QString& empresa, int registro)
{
    const QString code =
        one("select DE_CODIGO from DEPARTAMENTOS where CECODEMP = :Empresa and DE_REGISTRO = :R",
            {{kParamEmpresa, empresa}, {"R", registro}})
            .toString();
    // Only the test trims; a code that is not blank goes back as stored, with any padding.
    return code.trimmed().isEmpty() ? QString() : code;
}

int RegistroDepartamento(const QString& empresa, int codigo)
{
    return one("select DE_REGISTRO from DEPARTAMENTOS where CECODEMP = :Empresa and DE_CODIGO = :C",
               {{kParamEmpresa, empresa}, {"C", codigo}})
        .toInt();
}

int RegistroContaPorCodigo(int codigo)
{
    return one("select CT_REGISTRO from CONTAS where CT_CODIGO = :C", {{"C", codigo}}).toInt();
}

// Takes the account's code, not its register. The portfolio is compared as text after trimming, so
// the padding of a fixed-width column does not matter.
bool ContaCarteira112(int conta)
{
    return one("select CT_CARTEIRA from CONTAS where CT_CODIGO = :C", {{"C", conta}}).toString().trimmed() ==
           QLatin1String("112");
}

// The value is NO_REGISTRO of the operation's row, the same key by which
// CodigoNaturezaOperacaoSaida reaches NATUREZAOPE.
int NaturezaDaOperacaoSaida(const QString& empresa, const QString& operacao)
{
    return one("select NO_REGISTRO from OPSAIDA where CECODEMP = :Empresa and OD_CODIGO = :Op",
               {{kParamEmpresa, empresa}, {"Op", operacao}})
        .toInt();
}

// The inner join drops an operation whose nature has no row, so this gives an empty text just as
// an unknown operation does.
QString CodigoNaturezaOperacaoSaida(const QString& empresa, const QString& operacao)
{
    return one("select n.NO_CODIGO from NATUREZAOPE n join OPSAIDA o on o.NO_REGISTRO = n.NO_REGISTRO "
               "where o.CECODEMP = :Empresa and o.OD_CODIGO = :Op",
               {{kParamEmpresa, empresa}, {"Op", operacao}})
        .toString()
        .trimmed();
}

bool IcmsTemSubstituicao(const QString& codigo)
{
    return one("select SUBSTITUICAO from ICMSTRIB where RTC_CODIGO = :C", {{"C", codigo}}).toString() ==
           QLatin1String("S");
}

// Reads the configurator's row alone, without the fallback to the company itself that
// configuratorFlag has.
bool HistoricoTituloNoMovimento(const QString& empresa)
{
    const QString owner = EmpresaConfigurador(empresa);
    return firstValue(QStringLiteral("select CO_HIST_TIT_MOVTO_BANCO from CODIGOS where CECODEMP = :Empresa"),
                      {{kParamEmpresa, owner}})
               .toString()
               .trimmed() == QLatin1String("S");
}

bool PermiteAlterarNumeroAviso(const QString& empresa)
{
    return configuratorFlag(QStringLiteral("CO_ALTERAR_NUMERO_AVISO"), empresa) == QLatin1String("S");
}

QString SistemaContabilEmpresa(const QString& empresa)
{
    const QVariant value = one("select EM_CONTABIL from EMPRESAS where CECODEMP = :Empresa",
                               {{kParamEmpresa, EmpresaConfigurador(empresa)}});
    // Without a row the answer is empty; a row whose EM_CONTABIL is null is still valid and falls
    // into the second text below.
    if (!value.isValid())
        return {};
    return value.toString() == QLatin1String("C") ? QStringLiteral("Korvane") : QStringLiteral("Outros");
}

QString ObservacoesTituloReceber(int registro)
{
    // Registers count from 1 here, so 0 or less means no title and costs no query.
    if (registro <= 0)
        return {};
    db::DataSet query(QStringLiteral("select TI_OBSERVACAO1, TI_OBSERVACAO2, TI_OBSERVACAO3, TI_OBSERVACAO4 "
                                     "from CLITITULOS where TI_REGISTRO = :R"));
    query.setParam(QStringLiteral("R"), registro);
    query.open();
    if (query.isEmpty())
        return {};
    QStringList notes;
    for (int i = 0; i < 4; ++i)
        notes << query.field(i).asString().trimmed();
    // Blank notes keep their separator: "A", "", "B", "" gives A and B with two blanks between
    // them. ObservacoesTitulo skips blank notes instead.
    return notes.join(QLatin1Char(' ')).trimmed();
}

QString DescricaoDespesa(int registro, const QString& empresa)
{
    db::DataSet query(QStringLiteral(
        "select DS_COD1, DS_COD2, DS_DESC1 from DESPESAS where CECODEMP = :Empresa and DS_REGISTRO = :R"));
    query.setParam(kParamEmpresa, empresa);
    query.setParam(QStringLiteral("R"), registro);
    query.open();
    if (query.isEmpty())
        return {};
    const QString cod1 = query.field(0).asString().trimmed();
    const QString cod2 = query.field(1).asString().trimmed();
    const QString desc = query.field(2).asString();
    // Blank only when all three are: a row with just a description still gets its zero-filled
    // codes. The trimmed texts serve this test alone; the numbers are read again as integers for
    // the padding, so 1 and 2 give "001.002".
    if (cod1.isEmpty() && cod2.isEmpty() && desc.trimmed().isEmpty())
        return {};
    return StrZero(query.field(0).asInteger(), 3) + QLatin1Char('.') +
           StrZero(query.field(1).asInteger(), 3) + QStringLiteral(" - ") + desc;
}

// The CODIGOS row is found through the company's CO_REGISTRO, not through the configurator's code
// as in configuratorFlag; the two ways need not lead to the same row.
int AprovacaoAutomaticaPedidos(const QString& empresa)
{
    return one("select c.CO_PEDIDO from CODIGOS c join EMPRESAS e on e.CO_REGISTRO = c.CO_REGISTRO "
               "where e.CECODEMP = :Empresa",
               {{kParamEmpresa, empresa}})
        .toInt();
}

// If company 02 uses the products of 01, the row read is that of 01. It counts only when 01 names
// itself as configurator, and its code is then taken from the CODIGOS row of 01's own product
// company, or of 01 when that is null. Any broken link gives no row, and so true.
bool CodigoAjusteInvalido(const QString& empresa)
{
    const QVariant ajuste = one("select c.CO_AJUSTE from EMPRESAS e join CODIGOS c "
                                "on c.CECODEMP = coalesce(e.EM_PRODUTOCOD, e.CECODEMP) "
                                "where e.CECODEMP = e.EM_CODIGOCONFURADOR and e.CECODEMP = :Produtos",
                                {{QStringLiteral("Produtos"), EmpresaProdutos(empresa)}});
    return ajuste.isNull() || ajuste.toString().isEmpty();
}

bool TipoGeraMovimentoBancario(int tipoRegistro)
{
    return one("select CT_MOVBANCARIA from TIPOS where TP_REGISTRO = :T", {{"T", tipoRegistro}}).toString() ==
           QLatin1String("S");
}

namespace {

// Whether the row's pending flag for the origin keeps a value out; false for
// a missing row or an origin other than CP and CR.
bool excluiDoPendente(const char* tabela, const char* chave, const QString& registro, const QString& empresa,
                      const QString& origem)
{
    // The column comes from two literals, never from the origin's own text, which keeps the joined
    // statement to known names.
    const char* coluna = origem == QLatin1String("CP")   ? "CT_DEBPENDENTES"
                         : origem == QLatin1String("CR") ? "CT_CREPENDENTES"
                                                         : nullptr;
    if (!coluna)
        return false;
    // Table, column and key are names and go in as text; the company and the register are bound.
    return firstValue(QStringLiteral("select %1 from %2 where CECODEMP = :Empresa and %3 = :R")
                          .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(chave)),
                      {{kParamEmpresa, empresa}, {QStringLiteral("R"), registro}})
               .toString() == QLatin1String("S");
}

}  // namespace

Decimal FiltrarValorPendente(const QString& tipoRegistro, const QString& contaRegistro, const QString& empresa,
                             const QString& origem, const Decimal& valor)
{
    // Has to come before the flags: excluiDoPendente answers false for an unknown origin, which
    // would let the whole value through instead of 0.
    if (origem != QLatin1String("CP") && origem != QLatin1String("CR"))
        return Decimal();
    if (excluiDoPendente("TIPOS", "TP_REGISTRO", tipoRegistro, empresa, origem))
        return Decimal();
    // Either flag is enough to keep the value out; the account is asked only when the type lets it
    // pass. For a title of 150 with neither flag set, 150 comes back whole.
    return excluiDoPendente("CONTAS", "CT_REGISTRO", contaRegistro, empresa, origem) ? Decimal() : valor;
}

QDateTime DataApuracaoTitulo(int titulo)
{
    return one("select DT_APURACAO_REC from FORTITULOS where TI_REGISTRO = :T", {{"T", titulo}}).toDateTime();
}

QString ObservacoesTitulo(const QString& tabela, const QString& empresa, const QString& cliente,
                          const QString& titulo)
{
    // Asked first, so a company that does not keep the notes costs no read of the title. The table
    // name is joined to the statement below and must never be typed text.
    if (!HistoricoTituloNoMovimento(empresa))
        return {};
    db::DataSet query(QStringLiteral("select TI_OBSERVACAO1, TI_OBSERVACAO2, TI_OBSERVACAO3, TI_OBSERVACAO4 "
                                     "from %1 where CECODEMP = :Empresa and CFCODIGO = :Cliente "
                                     "and TI_REGISTRO = :Titulo")
                          .arg(tabela));
    query.setParam(kParamEmpresa, empresa);
    query.setParam(QStringLiteral("Cliente"), cliente);
    query.setParam(QStringLiteral("Titulo"), titulo);
    query.open();
    if (query.isEmpty())
        return {};
    // The first note goes in even when blank; the later ones bring their own separator, and the
    // final trim removes the one left in front.
    QString history = query.field(0).asString().trimmed();
    for (int i = 1; i < 4; ++i) {
        const QString note = query.field(i).asString().trimmed();
        if (!note.isEmpty())
            history += QLatin1Char(' ') + note;
    }
    // The cut comes before the trim, so a blank at the 40th position is dropped and the text ends
    // shorter, not filled up with the next character.
    return history.left(40).trimmed();
}

// The client must belong to the company given; UfDoCliente searches by the client alone.
QString CodigoAtendimentoCliente(const QString& empresa, const QString& cliente)
{
    return one("select CL_COD_ATEND from CLIENTES where CFCODIGO = :Cliente and CECODEMP = :Empresa",
               {{kParamEmpresa, empresa}, {"Cliente", cliente}})
        .toString();
}

}  // namespace kv
