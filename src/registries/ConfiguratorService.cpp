/*
 * Reads and writes the rows behind a company's settings: EMPRESAS, and the CODIGOS row that
 * EMPRESAS.CO_REGISTRO names, which another company may own. The data set built by criarQuCodigo
 * holds that row for editing, prepararGravacao completes it before the post, and
 * atualizarConfiguracao then copies the stored result into the caller's ConfiguracaoEmpresa.
 * carregarConfiguracao fills the same record when a company is opened. Both take their rows as
 * maps from linha and hand the EMPRESAS part to copiarEmpresa. The other methods describe look-up
 * tables and fetch single values for the edits.
 */
#include "registries/ConfiguratorService.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/LocalFiscalTables.h"
#include "common/NextKeys.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "registries/BoundStatement.h"
#include "registries/ConfigurationRecord.h"
#include "registries/ConfiguratorRules.h"
#include "ui/SearchPresets.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::registries {

namespace {

// Takes only the first row of the query. The keys are upper case, so callers must ask for
// "EM_CIDADE" whatever case the database reports. An empty map means there was no row.
QVariantMap linha(QSqlQuery& q)
{
    QVariantMap valores;
    if (!db::nextRow(q))
        return valores;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        QVariant v = r.value(i);
        // Trimming drops the padding of fixed-width columns. A null string is left alone so that
        // isNull still tells it from a blank one, which the report title in copiarEmpresa depends
        // on.
        if (v.typeId() == QMetaType::QString && !v.isNull())
            v = v.toString().trimmed();
        valores.insert(r.fieldName(i).toUpper(), v);
    }
    return valores;
}

// The company part of the refresh.
void copiarEmpresa(ConfiguracaoEmpresa& config, const QVariantMap& e)
{
    // A column that is null or absent from the row gives an empty string, so the record's old
    // value is overwritten in either case.
    const auto texto = [&](const char* c) { return e.value(QString::fromLatin1(c)).toString(); };
    config.EM_CIDADE = texto("EM_CIDADE");
    config.CECODEMP = texto("CECODEMP");
    config.EM_CNPJ = texto("EM_CNPJ");
    config.EM_RAZAO = texto("EM_RAZAO");
    config.EM_POP = texto("EM_POP");
    config.EM_SMTP = texto("EM_SMTP");
    config.EM_AUTENTICACAO = texto("EM_AUTENTICACAO");
    const QVariant titulo = e.value(QStringLiteral("EM_TITULORELATORIO"));
    // Needs EM_RAZAO to be set already, as it is a few lines above. Only a null or absent title
    // falls back to the company name; a title stored as blank stays blank.
    config.tituloRelatorio = titulo.isNull() ? config.EM_RAZAO : titulo.toString();
    config.EM_FORNECEDORCOD = texto("EM_FORNECEDORCOD");
    config.EM_CLIENTECOD = texto("EM_CLIENTECOD");
    config.EM_PRODUTOCOD = texto("EM_PRODUTOCOD");
    config.EM_RECDESPCOD = texto("EM_RECDESPCOD");
    config.EM_DEPARTAMENTOCOD = texto("EM_DEPARTAMENTOCOD");
    config.EM_ESTADO = texto("EM_ESTADO");

    static const char* const flags[] = {
        "EM_FORNECEDORAUT",   "EM_CLIENTEAUT",       "EM_NOTAMERCANTIL",        "EM_NOTASERVICOS",
        "EM_NOTACONSOLIDADA", "EM_NOTACOMPLEMENTAR", "EM_NOTASIMPLIFICADA",     "EM_DESCONTAR_INSS",
        "EM_DESCONTAR_IRRF",  "EM_DESTACAR_ISS",     "EM_DESCONTAR_CONTSOCIAL", "EM_DESCONTAR_COFINS",
        "EM_LOC_EQUIPTO"};
    static const char* const valores[] = {"EM_CONTABIL",     "RE_REGISTRO_INSS", "RE_REGISTRO_IRRF",
                                          "RE_REGISTRO_ISS", "RE_REGISTRO_PIS",  "RE_REGISTRO_COFINS"};
    // Emptied first so that no entry of a previously loaded company survives. A column the
    // EMPRESAS table lacks then has no entry at all, rather than a false or null one.
    config.empresa.clear();
    for (const char* c : flags) {
        const QString nome = QString::fromLatin1(c);
        if (e.contains(nome))
            config.empresa.insert(nome, ConfigurationRecord::flag(e.value(nome)));
    }
    for (const char* c : valores) {
        const QString nome = QString::fromLatin1(c);
        if (e.contains(nome))
            config.empresa.insert(nome, e.value(nome));
    }
}

}  // namespace

db::DataSet* ConfiguratorService::criarQuCodigo(QObject* parent)
{
    auto* q = new db::DataSet(parent);
    q->setObjectName(QStringLiteral("QuCodigo"));
    // Data1 is left for the caller to bind before opening. A company whose CO_REGISTRO is null
    // gets no row, because a comparison with null never matches.
    q->sql() << QStringLiteral("select * from codigos")
             << QStringLiteral(
                    "where co_registro  = (Select co_registro from empresas where cecodemp = :Data1)");
    // One pass over ConfigurationRecord::colunas() feeds both statements, so a column added there
    // is written by insert and update alike. A column X contributes "X", ":X" and "X = :X"; names
    // and placeholders keep the same order, which the insert relies on.
    QStringList nomes, valores, atribuicoes;
    for (const ConfigurationRecord::Coluna& c : ConfigurationRecord::colunas()) {
        const QString nome = QString::fromLatin1(c.nome);
        nomes << nome;
        valores << QLatin1Char(':') + nome;
        atribuicoes << nome + QStringLiteral(" = :") + nome;
    }
    q->setInsertSql(QStringLiteral("insert into CODIGOS (%1) values (%2)")
                        .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    q->setModifySql(QStringLiteral("update CODIGOS set %1 where CO_REGISTRO = :OLD_CO_REGISTRO")
                        .arg(atribuicoes.join(QStringLiteral(", "))));
    q->setDeleteSql(QStringLiteral("delete from CODIGOS where CO_REGISTRO = :OLD_CO_REGISTRO"));
    q->setCachedUpdates(true);
    return q;
}

int ConfiguratorService::contarFatoresIcms()
{
    // Counts the whole table, with no company filter.
    QSqlQuery q = db::executeStatement(db::connection(), QStringLiteral("select count(*) from FatorICMS"));
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

void ConfiguratorService::prepararGravacao(db::DataSet& quCodigo, db::Transaction& transaction,
                                           const QString& empresa)
{
    // Only a new row gets a key and an owner. An edited row keeps its CECODEMP, which matters when
    // the company shown uses a row owned by another one.
    if (quCodigo.state() == db::DataSet::State::Insert) {
        // The number is drawn on the transaction's own connection, so it belongs to the same unit
        // of work as the insert that uses it.
        quCodigo.setValue(
            QStringLiteral("CO_REGISTRO"),
            ProximoCodigo(QStringLiteral("Codigos"), QStringLiteral("Co_Registro"), transaction.database()));
        quCodigo.setValue(QStringLiteral("CECODEMP"), empresa);
    }
    // Runs for new and edited rows alike, after the key is set and before the caller posts.
    quCodigo.setValue(
        QStringLiteral("NFE_TIPO_EMISSAO"),
        ConfiguratorRules::tipoEmissaoAjustado(quCodigo.value(QStringLiteral("NFE_TIPO_EMISSAO"))));
}

void ConfiguratorService::atualizarConfiguracao(ConfiguracaoEmpresa& config, const QString& empresa,
                                                const QVariant& empresaDaLinha)
{
    QSqlQuery qe = consultarComParametro(QStringLiteral("select * from EMPRESAS where CECODEMP = :Empresa"),
                                         QStringLiteral("Empresa"), empresa);
    const QVariantMap e = linha(qe);
    // Without an EMPRESAS row the company fields keep their former values and the refresh still
    // goes on to the settings.
    if (!e.isEmpty())
        copiarEmpresa(config, e);
    config.codigoConfiguracao = empresaDaLinha.isNull() ? empresa : empresaDaLinha.toString().trimmed();

    // The configuration company, and that company's own row.
    QSqlQuery qc =
        consultarComParametro(QStringLiteral("select cecodemp from codigos where co_registro = "
                                             "(select co_registro from empresas where cecodemp = :cecodemp)"),
                              QStringLiteral("cecodemp"), empresa);
    // Company 0002 may name a row owned by 0001; configuradora is then 0001. When no row is named,
    // the owner is derived from EM_RECDESPCOD, which copiarEmpresa has just refreshed, so this
    // must stay after that call.
    const QString configuradora =
        db::nextRow(qc) ? qc.value(0).toString().trimmed() : ui::empresaDoCadastro(config.EM_RECDESPCOD);
    // The search is by owner, not by the CO_REGISTRO used above. If the owner has several rows,
    // the ordering makes linha pick the one with the lowest CO_REGISTRO.
    QSqlQuery qr = consultarComParametro(
        QStringLiteral("select * from codigos where cecodemp = :Data1 order by co_registro"),
        QStringLiteral("Data1"), configuradora);
    const QVariantMap r = linha(qr);
    if (!r.isEmpty())
        ConfigurationRecord::atualizarCompartilhada(config, r);
}

bool ConfiguratorService::carregarConfiguracao(ConfiguracaoEmpresa& config, const QString& empresa)
{
    // Cleared before the first query and set to 1 only at the very end, so an early return or a
    // thrown DatabaseError leaves the record marked as not loaded.
    config.carregado = 0;
    QSqlQuery qe = consultarComParametro(QStringLiteral("select * from EMPRESAS where CECODEMP = :Empresa"),
                                         QStringLiteral("Empresa"), empresa);
    const QVariantMap e = linha(qe);
    if (e.isEmpty())
        return false;
    copiarEmpresa(config, e);
    QSqlQuery qr = consultarComParametro(
        QStringLiteral("select * from codigos where co_registro = "
                       "(select co_registro from empresas where cecodemp = :Data1)"),
        QStringLiteral("Data1"), empresa);
    const QVariantMap r = linha(qr);
    // The company fields are already those of the new company here, so the settings are cleared to
    // keep the previous company's from being mixed with them.
    if (r.isEmpty()) {
        config.codigos.clear();
        config.codigoConfiguracao.clear();
        config.tipoCodigoCompras.clear();
        config.tipoCodigoVendas.clear();
        return false;
    }
    // The owner of the row, which differs from `empresa` when the company borrows another one's
    // configuration.
    config.codigoConfiguracao = r.value(QStringLiteral("CECODEMP")).toString().trimmed();
    ConfigurationRecord::atualizarCompartilhada(config, r);
    config.carregado = 1;
    return true;
}

namespace {
// Names the columns of a LinkTable by position: typed code, second code, key, description,
// company. An empty string stands for a column the table does not have.
LinkTable tabela(const char* nome, const char* codigo, const char* codigo2, const char* chave,
                 const char* descricao, const char* campoEmpresa, const QString& empresa)
{
    LinkTable t;
    t.tabela = QString::fromLatin1(nome);
    t.campoCodigo = QString::fromLatin1(codigo);
    t.campoCodigo2 = QString::fromLatin1(codigo2);
    t.campoChave = QString::fromLatin1(chave);
    t.campoDescricao = QString::fromLatin1(descricao);
    t.campoEmpresa = QString::fromLatin1(campoEmpresa);
    t.empresa = empresa;
    return t;
}
}  // namespace

LinkTable ConfiguratorService::receitas(const QString& empresaRecDesp)
{
    // Revenues and expenses are the two look-ups with a second code column; the others pass an
    // empty one.
    return tabela("Sp_Vw_Receitas", "Re_Cod1", "Re_Cod2", "Re_Registro", "Re_Desc1", "CeCodEmp",
                  empresaRecDesp);
}

LinkTable ConfiguratorService::despesas(const QString& empresaRecDesp)
{
    return tabela("Sp_Vw_Despesas", "Ds_Cod1", "Ds_Cod2", "Ds_Registro", "Ds_Desc1", "CecodEmp",
                  empresaRecDesp);
}

LinkTable ConfiguratorService::tipos(const QString& empresa)
{
    return tabela("Tipos", "TP_CODIGO", "", "TP_REGISTRO", "TP_DESCRICAO", "CECODEMP", empresa);
}

LinkTable ConfiguratorService::naturezas()
{
    // Neither a company column nor a company is given, so this list is not tied to one company.
    return tabela("NATUREZAOPE", "NO_Codigo", "", "NO_Registro", "NO_DESCRICAO", "", QString());
}

LinkTable ConfiguratorService::clientes(const QString& empresaClientes)
{
    // The code is CL_REDUZIDO while the key is CFCODIGO. Suppliers use the same key name with
    // their own reduced code.
    return tabela("Clientes", "CL_REDUZIDO", "", "CFCODIGO", "CL_RAZAO", "CECODEMP", empresaClientes);
}

LinkTable ConfiguratorService::fornecedores(const QString& empresaFornecedores)
{
    return tabela("Fornecedores", "FO_REDUZIDO", "", "CFCODIGO", "FO_RAZAO", "CECODEMP", empresaFornecedores);
}

std::optional<ConfiguratorService::TipoMovimento> ConfiguratorService::tipoMovimento(const QVariant& registro)
{
    bool ok = false;
    // Null, blank or non-numeric input ends here without a query: " 12 " looks up 12, "1a" gives
    // none.
    const int chave = registro.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    try {
        QSqlQuery q = consultarComParametro(
            QStringLiteral(
                "select EMT_TIPO, EMT_DESCRICAO from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = :R"),
            QStringLiteral("R"), chave);
        if (!db::nextRow(q))
            return std::nullopt;
        return TipoMovimento{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
    } catch (const db::DatabaseError&) {
        // An installation without the stock tables has no movement types.
        return std::nullopt;
    }
}

QString ConfiguratorService::mascaraGrupoContabil(const QString& empresaRegistro)
{
    LocalFiscalTables& tabelas = LocalFiscalTables::instance();
    if (!tabelas.AbrirArquivoParamt(1))
        return {};
    // Makes the call with 2 that pairs with the successful call with 1, on each way out, including
    // a ParadoxError thrown while reading. It is declared after the check, so a failed opening
    // makes no such call.
    struct Liberacao {
        LocalFiscalTables& tabelas;
        ~Liberacao() { tabelas.AbrirArquivoParamt(2); }
    } liberacao{tabelas};
    paradox::ParadoxTable* paramt = tabelas.paramt();
    if (!paramt->locate({QStringLiteral("PaCodEmp")}, {empresaRegistro}, true))
        return {};
    return paramt->value(QStringLiteral("PactCFGPlano")).toBool() ? QStringLiteral("9.9.9.99.99;0;_")
                                                                  : QStringLiteral("9.9.9.99;0;_");
}

}  // namespace kv::registries
