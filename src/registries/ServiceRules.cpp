/*
 * Holds what the service form needs around a PRODUTOS row: building its query, proposing and
 * checking codes, looking up accounts and cost centres, and saving. A save runs in two steps:
 * prepararGravacao sets columns before the transaction, then antesDoPost runs inside it to draw
 * the key and set the audit fields. Account and cost-centre lookups use local tables, while codes
 * and company settings come from the database. Several lookups answer with a default when their
 * source cannot be read, so a default does not prove that the source said so.
 */
#include "registries/ServiceRules.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"
#include "common/NextKeys.h"
#include "db/Statement.h"
#include "db/TableUpdates.h"
#include "db/Transaction.h"
#include "registries/BoundStatement.h"
#include "registries/ChartAccount.h"
#include "ui/RegistryRecord.h"
#include "ui/SearchPresets.h"
#include "ui/TKvQuery.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

#include <exception>

namespace kv::registries {

namespace {

// The flags novoServico sets to 'N'. PIS and COFINS start equal here, and the before-post rule
// keeps them equal later.
const char* const kFlagsRetencao[] = {"PR_ISSRETIDOFONTE",  "PR_INSSRETIDOFONTE",
                                      "PR_IRRFRETIDOFONTE", "PR_CONTSOCIALRETIDOFONTE",
                                      "PR_PISRETIDOFONTE",  "PR_COFINSRETIDOFONTE"};

// Pads with zeros but does not cut: 42 gives "000042", while 1234567 keeps its seven digits.
QString seis(int n)
{
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

// Asks Firebird's system catalogue. Unquoted table names are stored there in capitals, so the name
// must be passed in capitals to match.
bool tabelaExiste(db::Transaction& t, const QString& tabela)
{
    // The statement has a single placeholder, so the binder can ignore the name it is asked for.
    QSqlQuery q = db::executeStatement(
        t.database(), QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"),
        [&](const QString&) -> std::optional<QVariant> { return QVariant(tabela); });
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

}  // namespace

// The query comes back unopened: the caller still has to supply Data1 and Data2. The company and
// log limit are copied from the configuration now, so a later change of company does not reach an
// existing query.
ui::TKvQuery* ServiceRules::criarQuProdutos(QObject* parent)
{
    auto* q = new ui::TKvQuery(parent);
    q->setObjectName(QStringLiteral("QuProdutos"));
    q->setSql(QStringLiteral("select * from produtos\nwhere cecodemp = :Data1 and pr_Registro = :Data2 \n"
                             "Order by PR_Registro"));
    q->setCachedUpdates(true);
    q->Log = true;
    q->PrimaryKeys = {QStringLiteral("PR_REGISTRO")};
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    q->Empresa = c.CECODEMP;
    q->MaxLog = c.maxLog;
    db::useTableUpdates(*q, QStringLiteral("PRODUTOS"), {QStringLiteral("PR_REGISTRO")});
    // Being tied to the post, the copy covers inserts and edits alike and overwrites whatever
    // COFINS value was set before.
    q->beforePost = [](db::DataSet& ds) {
        // COFINS is withheld exactly when PIS is: its box is not shown.
        ds.setValue(QStringLiteral("PR_COFINSRETIDOFONTE"), ds.value(QStringLiteral("PR_PISRETIDOFONTE")));
    };
    return q;
}

QString ServiceRules::empresaProdutos()
{
    return ui::empresaDoCadastro(configuracaoEmpresa().EM_PRODUTOCOD);
}

// Counts only rows of type 'S'. A failed read is not reported but gives "000001", so the proposal
// may already be taken; codigoExiste can tell.
QString ServiceRules::proximoCodigo(const QString& empresa)
{
    try {
        return seis(ProximoCodigoEmpresaTipo(QStringLiteral("Produtos"), QStringLiteral("Pr_Codigo"), empresa,
                                             QStringLiteral("S")));
    } catch (const std::exception&) {
        return seis(1);
    }
}

// Searches wider than proximoCodigo, without the type filter, and does not pad: a highest code of
// 41 gives "42", not "000042".
QString ServiceRules::proximoCodigoAposDuplicado()
{
    try {
        return QString::number(ProximoCodigoEmpresa(QStringLiteral("Produtos"), QStringLiteral("Pr_Codigo"),
                                                    configuracaoEmpresa().CECODEMP));
    } catch (const std::exception&) {
        return QStringLiteral("1");
    }
}

// Trims only the code asked for and compares it as text, so "42" does not match a stored "000042";
// codigoDigitado gives the padded form.
bool ServiceRules::codigoExiste(const QString& empresa, const QString& codigo)
{
    QSqlQuery q = executarComValores(
        QStringLiteral("select count(*) from PRODUTOS where CECODEMP = :EMPRESA and PR_CODIGO = :CODIGO"),
        {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("CODIGO"), codigo.trimmed()}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

// "42" becomes "000042"; empty text, "4a" and "-1" give none. Zero is accepted as "000000", and a
// number too large for an int is rejected because the conversion fails.
std::optional<QString> ServiceRules::codigoDigitado(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n < 0)
        return std::nullopt;
    return seis(n);
}

void ServiceRules::novoServico(db::DataSet& q, const QString& codigo)
{
    // The time is set to midnight, so the column holds the day alone.
    q.setValue(QStringLiteral("PR_DTACADASTRO"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    q.setValue(QStringLiteral("PR_SITUACAO"), QStringLiteral("A"));
    q.setValue(QStringLiteral("PR_CODIGO"), codigo);
    q.setValue(QStringLiteral("PR_EAN"), 1);
    for (const char* flag : kFlagsRetencao)
        q.setValue(QString::fromLatin1(flag), QStringLiteral("N"));
}

// The inner join means that a company without a configuration row yields no row and therefore
// false.
bool ServiceRules::contaPorServico(const QString& empresa)
{
    QSqlQuery q = executarComValores(
        QStringLiteral("select c.FLGCCSP from EMPRESAS e join CODIGOS c on c.CO_REGISTRO = e.CO_REGISTRO "
                       "where e.CECODEMP = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), empresa}});
    return db::nextRow(q) && q.value(0).toString() == QLatin1String("S");
}

int ServiceRules::grauAnalitico(const QString& empresa)
{
    // The parameters table is opened for this one read and released again,
    // so the answer follows what the accounting module has set meanwhile.
    LocalFiscalTables& t = LocalFiscalTables::instance();
    // When the table cannot be opened, the five-level answer is used and there is nothing to
    // close.
    if (!t.AbrirTabelaFiscal(1))
        return 5;
    // This local hides the function seis within the method. The answer is kept so that the table
    // can be closed before returning.
    const bool seis = t.PlanoSeisNiveis(empresa);
    t.FecharTabelaFiscal(1);
    return seis ? 6 : 5;
}

// Codes "2" to "5" choose another column; anything else, blank included, falls back to PR_CODIGO.
// The text is trimmed first, so " 3 " still selects PR_CHAVE02.
ServiceRules::ColunaCodigo ServiceRules::colunaCodigo(const QString& tipoCompras)
{
    const QString modo = tipoCompras.trimmed();
    if (modo == QLatin1String("2"))
        return {QStringLiteral("PR_CHAVE01"), QStringLiteral("Chave 01")};
    if (modo == QLatin1String("3"))
        return {QStringLiteral("PR_CHAVE02"), QStringLiteral("Chave 02")};
    if (modo == QLatin1String("4"))
        return {QStringLiteral("PR_CHAVE03"), QStringLiteral("Chave 03")};
    if (modo == QLatin1String("5"))
        return {QStringLiteral("PR_BARRAS"), QString::fromUtf8("Código Barras")};
    return {QStringLiteral("PR_CODIGO"), QString::fromUtf8("Código")};
}

// Accepts a full or a reduced code: "1120100017" is looked up as "00017", and "00017" as itself.
// Fewer than five characters return an empty result without a lookup. The returned account is
// rebuilt from the group and subgroup found, so a wrong prefix in the text is corrected.
ServiceRules::Conta ServiceRules::completarConta(const QString& texto)
{
    const QString t = texto.trimmed();
    const QString reduzido = t.size() > 5 ? t.right(5) : t;
    if (reduzido.size() < 5)
        return {};
    const auto conta = ChartAccount::localizar(reduzido);
    if (!conta)
        return {};
    return {conta->grupo + conta->subGrupo + reduzido, conta->descricao};
}

// The grade is compared before any text is filled in, so GrauErrado comes back with empty texto
// and descricao. The caller passes the grade, which grauAnalitico supplies.
ServiceRules::Vinculo ServiceRules::contaServico(const QString& reduzido, int grau)
{
    Vinculo v;
    const auto conta = ChartAccount::localizar(reduzido);
    if (!conta)
        return v;
    if (conta->grau != grau) {
        v.resultado = Vinculo::Resultado::GrauErrado;
        return v;
    }
    v.resultado = Vinculo::Resultado::Encontrado;
    v.texto = conta->grupo + conta->subGrupo + conta->conta;
    v.descricao = conta->descricao;
    return v;
}

// Grade 4 is fixed here, unlike the grade for accounts. A blank code, a table that does not open
// and an unknown code all give NaoEncontrado.
ServiceRules::Vinculo ServiceRules::centroCustoServico(const QString& reduzido)
{
    Vinculo v;
    const QString codigo = reduzido.trimmed();
    if (codigo.isEmpty())
        return v;
    LocalAccountingTables& t = LocalAccountingTables::instance();
    if (!t.AbrirArquivoCentroCusto(1))
        return v;
    if (t.LocalizarCentroCusto(codigo)) {
        paradox::ParadoxTable& cc = *t.centroCusto();
        if (cc.value(QStringLiteral("Cc_Gra")).toInt() != 4) {
            v.resultado = Vinculo::Resultado::GrauErrado;
        } else {
            v.resultado = Vinculo::Resultado::Encontrado;
            v.texto =
                cc.text(QStringLiteral("Cc_Grp")).trimmed() + cc.text(QStringLiteral("Cc_Cus")).trimmed();
            v.descricao = cc.text(QStringLiteral("Cc_Des")).trimmed();
        }
    }
    // Pairs with the call with 1 above and runs whatever the lookup found. The texts have been
    // copied into v by then, so the result does not depend on the table.
    t.AbrirArquivoCentroCusto(2);
    return v;
}

QString ServiceRules::avisoGrauConta(int grau)
{
    return QString::fromUtf8("Só é permitido Conta Contábil de Grau ") + QString::number(grau) +
           QStringLiteral("!!");
}

QString ServiceRules::avisoGrauCentroCusto()
{
    return QString::fromUtf8("Só é permitido Centro de Custo de Grau 4!!");
}

void ServiceRules::prepararGravacao(db::DataSet& q, const Gravacao& g)
{
    // An empty value also converts to 0, so both end as null and no row points to a revenue
    // numbered 0.
    if (q.value(QStringLiteral("RE_REGISTRO")).toInt() == 0)
        q.setValue(QStringLiteral("RE_REGISTRO"), QVariant());
    // Without the per-service setting the two columns are left alone, so accounts stored earlier
    // survive the save.
    if (g.contaPorServico) {
        q.setValue(QStringLiteral("CTACONTABIL"), g.conta);
        q.setValue(QStringLiteral("CENTROCUSTO"), g.centroCusto);
    }
}

// Must run inside the save's transaction and before the post, because it still changes columns of
// the row. In an edit the existing key is used and type and company stay as they are.
void ServiceRules::antesDoPost(ui::TKvQuery& q, db::Transaction& t, const Gravacao& g)
{
    QVariant chave = q.value(QStringLiteral("PR_REGISTRO"));
    if (q.state() == db::DataSet::State::Insert) {
        // The key is drawn first since the delete below uses it too; chave carries either the new
        // or the existing one.
        chave = ui::RegistryRecord::chaveDoGerador(t, QStringLiteral("SP_GENERATOR_PRODUTO"));
        q.setValue(QStringLiteral("PR_REGISTRO"), chave);
        q.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("S"));
        q.setValue(QStringLiteral("CECODEMP"), g.empresa);
    }
    // The service's own extra description lines go; no form shows them.
    if (tabelaExiste(t, QStringLiteral("PRDDESCRICAO")))
        db::executeStatement(t.database(),
                             QStringLiteral("delete from PRDDESCRICAO where PR_REGISTRO = :PR_REGISTRO"),
                             [&](const QString&) -> std::optional<QVariant> { return chave; });
    // Set last, when an insert already has its PR_TIPO, so that the audit gets the final values.
    // An empty colunaCodigo means PR_CODIGO.
    q.Codigo = q.value(g.colunaCodigo.isEmpty() ? QStringLiteral("PR_CODIGO") : g.colunaCodigo).toString();
    q.Tipo = q.value(QStringLiteral("PR_TIPO")).toString();
}

void ServiceRules::gravar(ui::TKvQuery& q, const Gravacao& g)
{
    prepararGravacao(q, g);
    // The callback holds q and g by reference, so it is only valid while this call lasts.
    ui::RegistryRecord::gravar(q, [&](db::Transaction& t) { antesDoPost(q, t, g); });
}

}  // namespace kv::registries
