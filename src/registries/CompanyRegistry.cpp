/*
 * Answers the questions the company registry puts to the database and builds the editable datasets
 * for companies, divisions and certificates. Lookups go through executar on the main connection,
 * and helpers such as ligacao, receitaDe and municipio turn a row into a small struct with its
 * code already formatted for display. vincularConfiguracao and criarConfiguracao work inside the
 * caller's transaction and leave the commit to it, while prepararInscricoes opens and commits its
 * own. No state is kept between calls. A missing row comes back as nullopt, an empty string or
 * false, and only vincularConfiguracao catches db::DatabaseError, turning it into a message.
 */
#include "registries/CompanyRegistry.h"

#include "common/NextKeys.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/SqlQuote.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "db/Transaction.h"
#include "registries/CompanyRules.h"
#include "registries/RegistryQueries.h"

#include <QSqlQuery>
#include <QVariantMap>

#include <algorithm>

namespace kv::registries {

namespace {

// The :names of a statement bound from the map, without regard to case.
db::ParameterLookup parametros(const QVariantMap& valores)
{
    // The map is captured by value, so the lookup stays usable after the caller's temporary map is
    // gone. A name that is not in the map gives nullopt, which differs from a name bound to a null
    // value.
    return [valores](const QString& nome) -> std::optional<QVariant> {
        // A linear scan is needed because QVariantMap finds keys by exact case; with find(), a
        // value stored as "c" would be missed by a statement that says :C. Should two keys differ
        // only in case, the first in key order wins.
        for (auto it = valores.constBegin(); it != valores.constEnd(); ++it)
            if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
                return it.value();
        return std::nullopt;
    };
}

// Runs a statement on the main connection.
QSqlQuery executar(const QString& sql, const QVariantMap& valores = {})
{
    // Work that must see or join a caller's transaction calls db::executeStatement on
    // transaction.database() instead of coming through here.
    return db::executeStatement(db::connection(), sql, parametros(valores));
}

// Turns the first row of a three-column select into a Ligacao. The columns are read by position,
// so each statement passed in must list the key, the code and the description in that order.
// `largura` is the width a numeric code is padded to.
std::optional<CompanyRegistry::Ligacao> ligacao(const QString& sql, const QVariantMap& valores, int largura)
{
    QSqlQuery q = executar(sql, valores);
    // Only the first row is read, so where several rows can match, the statement's own order by
    // decides which one is taken.
    if (!db::nextRow(q))
        return std::nullopt;
    CompanyRegistry::Ligacao l;
    l.registro = q.value(0).toInt();
    const QVariant codigo = q.value(1);
    bool numero = false;
    // The code column may hold a number or text, so it is read as text and then tried as an
    // integer; `numero` tells which case applies.
    const int n = codigo.toString().trimmed().toInt(&numero);
    // With a width of 6, "42" and " 042 " both become "000042", while "A7" stays "A7". The width
    // is a minimum, so a longer number is not cut. A null code is not a number and ends up empty.
    l.codigo =
        numero ? QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')) : codigo.toString().trimmed();
    l.descricao = q.value(2).toString().trimmed();
    return l;
}

// The columns a new configuration row starts with 'N'.
const char* const kConfiguracaoN[] = {"CO_COMPL_CAMPO_DOCUMENTO",
                                      "CO_VALCODBARRA",
                                      "CO_ALTERATITULOBAIXADO",
                                      "CO_GERA_IMP_CPAGAR",
                                      "CO_PRODFORN",
                                      "CO_1PEDPORNOTA",
                                      "CO_PVLOGO",
                                      "CO_PVENDERECO",
                                      "CO_PVNUMERO",
                                      "CO_PVBAIRRO",
                                      "CO_PVCEP",
                                      "CO_PVFONE",
                                      "CO_PVFAX",
                                      "CO_PVCNPJ",
                                      "CO_PVINSCEST",
                                      "CO_BAIXAAUTOCRECEBER",
                                      "CO_IPICOMISSAO",
                                      "CO_UNDMEDMULTIPLA",
                                      "CO_FRETE_PAGO_EMITENTE",
                                      "CO_SUGERIR_DT_SAIDA_NF",
                                      "CO_NUMSEQNOTA",
                                      "CO_EPPME",
                                      "CO_MOSTRA_ESTOQUE_PEDIDO",
                                      "CO_PRODUTO_NEGATIVO_PEDIDO",
                                      "CO_MOSTRA_ESTOQUE_FATURAMENTO",
                                      "CO_PRODUTO_NEGATIVO",
                                      "CO_PARTIDASIMPLESDESP",
                                      "CO_PARTIDASIMPLESREC",
                                      "CO_INTEGRAR_FISCAL",
                                      "CO_CONSISTECNPJ"};

}  // namespace

// The EMPRESAS columns that criarQuEmpresa passes on as the written ones, with the key CECODEMP
// among them. The names must match the table's columns exactly as spelled here.
QStringList CompanyRegistry::colunasGravadas()
{
    // Built on the first call and kept for the life of the program; returning it by value is cheap
    // because Qt lists share their data until one is changed.
    static const QStringList colunas{QStringLiteral("CECODEMP"),
                                     QStringLiteral("EM_RAZAO"),
                                     QStringLiteral("EM_FANTASIA"),
                                     QStringLiteral("EM_CNPJ"),
                                     QStringLiteral("EM_CIDADE"),
                                     QStringLiteral("EM_ESTADO"),
                                     QStringLiteral("EM_FORNECEDORCOD"),
                                     QStringLiteral("EM_CLIENTECOD"),
                                     QStringLiteral("EM_PRODUTOCOD"),
                                     QStringLiteral("EM_RECDESPCOD"),
                                     QStringLiteral("EM_DEPARTAMENTOCOD"),
                                     QStringLiteral("EM_CODIGOCONFURADOR"),
                                     QStringLiteral("CO_REGISTRO"),
                                     QStringLiteral("EM_CONTABIL"),
                                     QStringLiteral("EM_TITULORELATORIO"),
                                     QStringLiteral("EM_SMTP"),
                                     QStringLiteral("EM_POP"),
                                     QStringLiteral("EM_PORTAENVIO"),
                                     QStringLiteral("EM_AUTENTICACAO"),
                                     QStringLiteral("EM_IMAGEM"),
                                     QStringLiteral("EM_ENDERECO"),
                                     QStringLiteral("EM_NUMERO"),
                                     QStringLiteral("EM_COMPLEMENTO"),
                                     QStringLiteral("EM_BAIRRO"),
                                     QStringLiteral("EM_CEP"),
                                     QStringLiteral("MU_CODIGOMUNICIPIO"),
                                     QStringLiteral("EM_TELEFONE"),
                                     QStringLiteral("EM_TELEFONE2"),
                                     QStringLiteral("EM_FAX"),
                                     QStringLiteral("EM_CONTATO"),
                                     QStringLiteral("EM_SITE"),
                                     QStringLiteral("EM_EMAIL"),
                                     QStringLiteral("EM_INSCESTADUAL"),
                                     QStringLiteral("EM_CEI"),
                                     QStringLiteral("EM_CCM"),
                                     QStringLiteral("EM_CODIGOCNAE"),
                                     QStringLiteral("EM_FORNECEDORAUT"),
                                     QStringLiteral("EM_CLIENTEAUT"),
                                     QStringLiteral("EM_NOTAMERCANTIL"),
                                     QStringLiteral("EM_NOTASERVICOS"),
                                     QStringLiteral("EM_NOTACONSOLIDADA"),
                                     QStringLiteral("EM_NOTACOMPLEMENTAR"),
                                     QStringLiteral("EM_NOTASIMPLIFICADA"),
                                     QStringLiteral("EG_REGISTRO"),
                                     QStringLiteral("EC_REGISTRO"),
                                     QStringLiteral("DE_REGISTRO"),
                                     QStringLiteral("CR_REGISTRO"),
                                     QStringLiteral("EM_SEQCARIMBO"),
                                     QStringLiteral("EM_DESCONTAR_INSS"),
                                     QStringLiteral("EM_DESCONTAR_IRRF"),
                                     QStringLiteral("EM_DESTACAR_ISS"),
                                     QStringLiteral("EM_DESCONTAR_CONTSOCIAL"),
                                     QStringLiteral("EM_DESCONTAR_COFINS"),
                                     QStringLiteral("RE_REGISTRO_INSS"),
                                     QStringLiteral("RE_REGISTRO_IRRF"),
                                     QStringLiteral("RE_REGISTRO_ISS"),
                                     QStringLiteral("RE_REGISTRO_PIS"),
                                     QStringLiteral("RE_REGISTRO_COFINS"),
                                     QStringLiteral("EM_SSL"),
                                     QStringLiteral("EM_LOC_EQUIPTO"),
                                     QStringLiteral("EM_LOC_CONTR_NOME"),
                                     QStringLiteral("EM_LOC_CONTR_RG"),
                                     QStringLiteral("EM_LOC_CONTR_TESTEMUNHA"),
                                     QStringLiteral("EM_LOC_CONTR_RGTESTEMUNHA"),
                                     QStringLiteral("EM_BANNER"),
                                     QStringLiteral("NFE_QTDE_TENTATIVAS"),
                                     QStringLiteral("EM_CRT"),
                                     QStringLiteral("EM_CERTIFICADO1"),
                                     QStringLiteral("EM_CERTIFICADO2"),
                                     QStringLiteral("EM_CERTIFICADO3"),
                                     QStringLiteral("EM_TPIMP_DANFE"),
                                     QStringLiteral("EM_CAMINHO_IMPDANFE_RETRATO"),
                                     QStringLiteral("EM_CAMINHO_IMPDANFE_PAISAGEM"),
                                     QStringLiteral("EM_EMAIL_ENV_AUTOMATICO"),
                                     QStringLiteral("EM_EMAIL_CCO"),
                                     QStringLiteral("EM_TIPOTRIB"),
                                     QStringLiteral("EM_DTADESAOSN"),
                                     QStringLiteral("EM_ALQISSSN"),
                                     QStringLiteral("EM_TIPO_TRANSMISSAO"),
                                     QStringLiteral("EM_REG_ESPECIAL_TRIBUT"),
                                     QStringLiteral("EM_INCENTIVADOR_CULTURAL"),
                                     QStringLiteral("EM_ATIVIDADE"),
                                     QStringLiteral("EM_DDD"),
                                     QStringLiteral("EM_TIPOEMPRESA"),
                                     QStringLiteral("EM_NUMESTABELECIMENTO"),
                                     QStringLiteral("EM_RESPONSAVEL"),
                                     QStringLiteral("EM_CPFRESPONSAVEL"),
                                     QStringLiteral("EM_RGRESPONSAVEL"),
                                     QStringLiteral("EM_QUARESPONSAVEL"),
                                     QStringLiteral("EM_FONERESPONSAVEL"),
                                     QStringLiteral("EM_CONTADOR"),
                                     QStringLiteral("EM_CRCCONTADOR"),
                                     QStringLiteral("EM_QUACONTADOR"),
                                     QStringLiteral("EM_CPFCONTADOR"),
                                     QStringLiteral("EM_RGCONTADOR"),
                                     QStringLiteral("EM_JUCESP"),
                                     QStringLiteral("EM_REGCARTORIO"),
                                     QStringLiteral("EM_DATAREGISTRO"),
                                     QStringLiteral("EM_CAPITALSOCIAL"),
                                     QStringLiteral("EM_VALORCESTABASICA"),
                                     QStringLiteral("EM_VALORREFEICAO"),
                                     QStringLiteral("EM_VALEREFEICAO"),
                                     QStringLiteral("EM_VALORARREDONDAMENTO"),
                                     QStringLiteral("EM_ADTOPAGAMENTOMES"),
                                     QStringLiteral("EM_BASEHORASMES"),
                                     QStringLiteral("EM_BASEHORAS60"),
                                     QStringLiteral("EM_CALCULADSRHORAEXTRA"),
                                     QStringLiteral("EM_BASEPIS"),
                                     QStringLiteral("EM_TIPOHORISTA"),
                                     QStringLiteral("EM_CALCULOMEDIA"),
                                     QStringLiteral("EM_ACIDENTETRABALHO"),
                                     QStringLiteral("EM_RECURSOPROLABORE"),
                                     QStringLiteral("EM_GPSPROLABORE"),
                                     QStringLiteral("EM_GPSAUTONOMO"),
                                     QStringLiteral("EM_ISENCAOFILANTROPICA"),
                                     QStringLiteral("EM_GUIASDEPARTAMENTO"),
                                     QStringLiteral("EM_NUMPROPRIETARIO"),
                                     QStringLiteral("EM_REGISTROINCRA"),
                                     QStringLiteral("EM_NAOGERARAIS"),
                                     QStringLiteral("EM_DECLARACAGED"),
                                     QStringLiteral("EM_ALTERACAGED"),
                                     QStringLiteral("EM_ALTERAENDCAGED"),
                                     QStringLiteral("EM_ALTERACNAECAGED"),
                                     QStringLiteral("EM_PARTPATCAGED"),
                                     QStringLiteral("EM_TOMADORSERVCAGED"),
                                     QStringLiteral("EM_DISTRITO"),
                                     QStringLiteral("EM_SUBDISTRITO"),
                                     QStringLiteral("BC_CODIGO"),
                                     QStringLiteral("EM_CODIGOTERCEIROS"),
                                     QStringLiteral("EM_AGENCIAFGTS"),
                                     QStringLiteral("EM_CONTAFGTS"),
                                     QStringLiteral("EM_CODEMPRSINDICATO"),
                                     QStringLiteral("SI_REGISTRO"),
                                     QStringLiteral("NT_CODIGO"),
                                     QStringLiteral("CG_CODIGO"),
                                     QStringLiteral("FP_CODIGO"),
                                     QStringLiteral("RF_CODIGO"),
                                     QStringLiteral("EM_QTDEDIASMES"),
                                     QStringLiteral("EM_PATVINCMAIOR5SM"),
                                     QStringLiteral("EM_PATVINCMENOR5SM"),
                                     QStringLiteral("EM_PATSERVPROPRIO"),
                                     QStringLiteral("EM_PATADMCOZINHAS"),
                                     QStringLiteral("EM_PATREFTRANSPOR"),
                                     QStringLiteral("EM_PATREFCONVENIO"),
                                     QStringLiteral("EM_PATCESTAALIMEN"),
                                     QStringLiteral("EM_PATALIMENCONVE"),
                                     QStringLiteral("EM_TIPOESTABELECIMENTO")};
    return colunas;
}

// The dataset comes back with its statement set but :Data1 unbound, so the caller has to give the
// company code before opening it. The select is limited to one company by its key, so it yields
// one row or none.
db::DataSet* CompanyRegistry::criarQuEmpresa(QObject* parent)
{
    auto* q =
        criarConsultaCadastro(parent, QStringLiteral("select * from EMPRESAS where cecodemp = :Data1"),
                              QStringLiteral("EMPRESAS"), colunasGravadas(), QStringLiteral("CECODEMP"));
    // The object name lets the dataset be found by name among its parent's children, so changing
    // it can break such lookups.
    q->setObjectName(QStringLiteral("QuEmpresa"));
    return q;
}

// Gives the divisions of one company, in number order, as an editable dataset with its own insert,
// update and delete statements. :Empresa is left for the caller to bind. The parent owns the
// dataset; with a null parent the caller does.
db::DataSet* CompanyRegistry::criarQuDivisoes(QObject* parent)
{
    auto* q = new db::DataSet(parent);
    q->setObjectName(QStringLiteral("cdsDivisao"));
    q->setSql(QStringLiteral("SELECT * FROM DIVISAO WHERE CECODEMP = :Empresa ORDER BY DV_REGISTRO"));
    // Edits stay in memory until they are applied, so a division just added is not yet in the
    // table. That is why proximaDivisao also takes the pending rows into account.
    q->setCachedUpdates(true);
    // The division number is written as given, not generated by this statement, so each new row
    // needs its DV_REGISTRO filled in before the updates are applied; proximaDivisao supplies a
    // free one.
    q->setInsertSql(QStringLiteral("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO, DV_DATA) "
                                   "values (:CECODEMP, :DV_REGISTRO, :DV_DESCRICAO, :DV_DATA)"));
    // The row is found by its OLD_ key values, and neither key column is in the set list. An edit
    // can therefore change the description and date, but never move a division to another number
    // or company.
    q->setModifySql(QStringLiteral("update DIVISAO set DV_DESCRICAO = :DV_DESCRICAO, DV_DATA = :DV_DATA "
                                   "where CECODEMP = :OLD_CECODEMP and DV_REGISTRO = :OLD_DV_REGISTRO"));
    q->setDeleteSql(QStringLiteral(
        "delete from DIVISAO where CECODEMP = :OLD_CECODEMP and DV_REGISTRO = :OLD_DV_REGISTRO"));
    return q;
}

// Gives the NF-e certificates of one company as an editable dataset with cached updates, built the
// same way as the divisions but with a different key: here ID alone identifies a row.
db::DataSet* CompanyRegistry::criarQuCertificados(QObject* parent)
{
    auto* q = new db::DataSet(parent);
    q->setObjectName(QStringLiteral("cdsCertificado"));
    q->setSql(QStringLiteral("SELECT * FROM CERTIFICADOS_NFE WHERE CECODEMP = :Empresa ORDER BY ID"));
    q->setCachedUpdates(true);
    // ID is not among the inserted columns, so its value has to come from the database; nothing
    // here computes one as proximaDivisao does for divisions.
    q->setInsertSql(
        QStringLiteral("insert into CERTIFICADOS_NFE (CECODEMP, CERTIFICADO, DATA_VALIDADE, NUMEROSERIE) "
                       "values (:CECODEMP, :CERTIFICADO, :DATA_VALIDADE, :NUMEROSERIE)"));
    // ID is enough to find the row, and CECODEMP is left out of the set list, so editing a
    // certificate keeps it with its company.
    q->setModifySql(
        QStringLiteral("update CERTIFICADOS_NFE set CERTIFICADO = :CERTIFICADO, "
                       "DATA_VALIDADE = :DATA_VALIDADE, NUMEROSERIE = :NUMEROSERIE where ID = :OLD_ID"));
    q->setDeleteSql(QStringLiteral("delete from CERTIFICADOS_NFE where ID = :OLD_ID"));
    return q;
}

// Skips company '0000'. The codes are compared as text, which agrees with numeric order because
// they are zero-padded to the same width: '0002' comes before '0010', whereas '2' would come after
// '10'.
QString CompanyRegistry::menorCodigoEmpresa()
{
    QSqlQuery q = executar(QStringLiteral("select min(CECODEMP) from EMPRESAS where CECODEMP <> '0000'"));
    // An aggregate without group by returns a row even when no company matches; the value is then
    // null, and toString makes it an empty string. Callers must be ready for an empty code.
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

// The code is bound exactly as given, without trimming or padding, so the caller passes it in its
// stored form: "0012", not "12".
bool CompanyRegistry::empresaExiste(const QString& codigo)
{
    QSqlQuery q = executar(QStringLiteral("select count(*) from EMPRESAS where CECODEMP = :c"),
                           {{QStringLiteral("c"), codigo}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

// Compares in code rather than in SQL, so that CompanyRules decides what counts as the same CNPJ
// for both the typed and the stored text. No company is left out of the search: a company already
// saved matches its own CNPJ, which matters when calling this while editing one.
bool CompanyRegistry::cnpjCadastrado(const QString& cnpjDoFormulario)
{
    const QString comparado = CompanyRules::cnpjComparado(cnpjDoFormulario);
    // When nothing comparable is left of the typed text, the answer is false without reading the
    // table, so a blank CNPJ is never reported as a duplicate.
    if (comparado.isEmpty())
        return false;
    QSqlQuery q = executar(QStringLiteral("select EM_CNPJ from EMPRESAS where EM_CNPJ is not null"));
    while (db::nextRow(q))
        if (CompanyRules::mesmoCnpj(q.value(0).toString(), comparado))
            return true;
    return false;
}

// Both sides are trimmed, so padding in CECODEMP does not hide a row. When a company has several
// configuration rows, the one with the lowest CO_REGISTRO is used, the same choice
// vincularConfiguracao makes; the two must stay in step.
std::optional<int> CompanyRegistry::configuracaoDe(const QString& empresaConfiguracao)
{
    QSqlQuery q = executar(
        QStringLiteral("select CO_REGISTRO from CODIGOS where trim(CECODEMP) = :e order by CO_REGISTRO"),
        {{QStringLiteral("e"), empresaConfiguracao.trimmed()}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toInt();
}

// Inserts a configuration row with its starting values and returns its key. Nothing is committed
// here: the row lasts only if the caller commits the transaction. Database errors pass through to
// the caller.
int CompanyRegistry::criarConfiguracao(db::Transaction& transaction, const QString& empresaConfiguracao)
{
    QSqlQuery maior =
        db::executeStatement(transaction.database(), QStringLiteral("select max(CO_REGISTRO) from CODIGOS"));
    // On an empty table max() is null and reads as 0, so the first key is 1; with 41 as the
    // highest key the new one is 42. Reading the maximum through the transaction also counts rows
    // it has inserted itself.
    const int chave = (db::nextRow(maior) ? maior.value(0).toInt() : 0) + 1;
    // `colunas` and `valores` are matched by position, so a column added to one needs its value at
    // the same place in the other.
    QStringList colunas{QStringLiteral("CO_REGISTRO"), QStringLiteral("CECODEMP"),
                        QStringLiteral("CO_PEDIDO"), QStringLiteral("CO_LIMITAOBSITEMREQ")};
    QStringList valores{QStringLiteral(":chave"), QStringLiteral(":empresa"), QStringLiteral("0"),
                        QStringLiteral("'S'")};
    // Each flag adds one name and one 'N' together, which keeps the two lists the same length. A
    // new flag that starts with 'N' only needs to be added to kConfiguracaoN.
    for (const char* c : kConfiguracaoN) {
        colunas << QString::fromLatin1(c);
        valores << QStringLiteral("'N'");
    }
    const QVariantMap p{{QStringLiteral("chave"), chave}, {QStringLiteral("empresa"), empresaConfiguracao}};
    // Only the key and the company are bound as parameters; the column names and the other values
    // are constants from this file, so joining them into the text brings in no user input.
    db::executeStatement(transaction.database(),
                         QStringLiteral("insert into CODIGOS (%1) values (%2)")
                             .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
                         parametros(p));
    return chave;
}

// Finds the company's configuration row, or creates one when there is none. On success coRegistro
// holds its key; otherwise mensagem holds the text for the user. The transaction is neither
// committed nor rolled back here, so the caller must look at mensagem before deciding which to do.
CompanyRegistry::Vinculo CompanyRegistry::vincularConfiguracao(db::Transaction& transaction,
                                                               const QString& empresaConfiguracao)
{
    Vinculo v;
    std::optional<int> existente;
    try {
        // The same search as configuracaoDe, but run on the transaction's database, so a row
        // created earlier in the same uncommitted transaction is found and not created a second
        // time.
        QSqlQuery q = db::executeStatement(
            transaction.database(),
            QStringLiteral("select CO_REGISTRO from CODIGOS where trim(CECODEMP) = :e order by CO_REGISTRO"),
            parametros({{QStringLiteral("e"), empresaConfiguracao.trimmed()}}));
        if (db::nextRow(q))
            existente = q.value(0).toInt();
    } catch (const db::DatabaseError& e) {
        v.mensagem =
            QString::fromUtf8("Um erro ocorreu ao tentar atribuir tabela de configurador à empresa.\r"
                              "Descrição do erro:\r") +
            e.message();
        // A failed search returns at once: going on to the creation could add a second row for a
        // company that already has one.
        return v;
    }
    if (existente) {
        v.coRegistro = *existente;
        return v;
    }
    // A blank code stops only the creation. This check comes after the search, so a row that was
    // found has already been returned by now.
    if (empresaConfiguracao.trimmed().isEmpty()) {
        v.mensagem =
            QString::fromUtf8("Não foi possível gerar tabela para o configurador nessa empresa!\r"
                              "O parâmetro \"SUFIXO PARA TABELA DE CONFIGURAÇÃO\" deve ser informado!");
        return v;
    }
    try {
        // The code is stored trimmed, in the form the searches compare with. If the insert fails,
        // the assignment does not happen and only mensagem is filled in.
        v.coRegistro = criarConfiguracao(transaction, empresaConfiguracao.trimmed());
    } catch (const db::DatabaseError& e) {
        v.mensagem = QString::fromUtf8("Um erro ocorreu ao tentar gerar tabela para o configurador.\r"
                                       "Descrição do erro:\r") +
                     e.message();
    }
    return v;
}

bool CompanyRegistry::temInscricoes(const QString& empresa)
{
    QSqlQuery q =
        executar(QStringLiteral("select count(*) from EMPRESA_INSCRICAO_ESTADUAL where CECODEMP = :e"),
                 {{QStringLiteral("e"), empresa}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

// Runs the stored procedure that prepares the company's state registrations, telling it through
// 'S' or 'N' whether the company is being inserted. It commits on its own, so its effect does not
// depend on what the caller saves or cancels later.
void CompanyRegistry::prepararInscricoes(const QString& empresa, bool inserindo)
{
    // Opened before the procedure runs so that its work falls inside this transaction. If execute
    // throws, the commit is never reached and the exception goes on to the caller.
    db::Transaction t;
    db::StoredProcedure sp(QStringLiteral("SP_EMPRESA_INSCRICAO_ESTADUAL"));
    sp.setParam(QStringLiteral("EMPRESA"), empresa);
    sp.setParam(QStringLiteral("INSERINDO"), inserindo ? QStringLiteral("S") : QStringLiteral("N"));
    sp.execute();
    t.commit();
}

// An empty result means either that the state has no row or that its registration is blank; the
// caller cannot tell the two apart. The state is trimmed but its case is kept, so it must be given
// as stored.
QString CompanyRegistry::inscricaoDoEstado(const QString& empresa, const QString& uf)
{
    QSqlQuery q = executar(QStringLiteral("select EM_INSCRICAO_ESTADUAL from EMPRESA_INSCRICAO_ESTADUAL "
                                          "where CECODEMP = :e and EM_UF = :uf"),
                           {{QStringLiteral("e"), empresa}, {QStringLiteral("uf"), uf.trimmed()}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

// The next free number is one above the highest of the stored and the pending divisions. With 3 as
// the highest in the table and 4 and 5 added but not yet applied, the result is 6; from the table
// alone it would be 4 again. `pendentes` may be null or closed, and must hold the same company's
// rows, since they are not filtered here.
int CompanyRegistry::proximaDivisao(const QString& empresa, const db::DataSet* pendentes)
{
    QSqlQuery q = executar(QStringLiteral("select max(DV_REGISTRO) from DIVISAO where CECODEMP = :e"),
                           {{QStringLiteral("e"), empresa}});
    // A company without divisions gives a null maximum, read as 0, so its first division is number
    // 1. A division deleted only in the cache still counts here, so its number is not reused
    // before the deletion is applied.
    int maior = db::nextRow(q) ? q.value(0).toInt() : 0;
    if (pendentes && pendentes->isOpen()) {
        const int coluna = pendentes->fieldIndex(QStringLiteral("DV_REGISTRO"));
        // A negative column index means the dataset has no DV_REGISTRO, and the loop then does not
        // run at all.
        for (int i = 0; coluna >= 0 && i < pendentes->recordCount(); ++i)
            maior = std::max(maior, pendentes->value(i, coluna).toInt());
    }
    return maior + 1;
}

// Tells whether any stock movement uses the division. `first 1` ends the search at the first
// match, so a division with many movements costs no more than one with a single movement; the
// row's presence is the answer, not its value.
bool CompanyRegistry::divisaoMovimentada(const QString& empresa, int divisao)
{
    QSqlQuery q = executar(QStringLiteral("select first 1 1 from ESTOQUE_MOVIMENTO_DETALHE where CECODEMP = :e "
                                          "and DV_REGISTRO = :d"),
                           {{QStringLiteral("e"), empresa}, {QStringLiteral("d"), divisao}});
    return db::nextRow(q);
}

// The typed code goes through CompanyRules::codigoEndereco before it is bound, so it is compared
// in the form those rules give it. If a code is repeated within the company, the lowest
// EG_REGISTRO is taken.
std::optional<CompanyRegistry::Ligacao> CompanyRegistry::enderecoEntrega(const QString& empresa,
                                                                         const QString& codigo)
{
    return ligacao(
        QStringLiteral("select EG_REGISTRO, EG_CODIGO, EG_APELIDO from EMP_EDENTREGA "
                       "where CECODEMP = :e and EG_CODIGO = :c order by EG_REGISTRO"),
        {{QStringLiteral("e"), empresa}, {QStringLiteral("c"), CompanyRules::codigoEndereco(codigo)}}, 6);
}

// Searches by key alone, without checking the company, which suits a key already stored in a
// record rather than a code typed by the user.
std::optional<CompanyRegistry::Ligacao> CompanyRegistry::enderecoEntregaPorRegistro(int registro)
{
    return ligacao(QStringLiteral("select EG_REGISTRO, EG_CODIGO, EG_APELIDO from EMP_EDENTREGA "
                                  "where EG_REGISTRO = :r"),
                   {{QStringLiteral("r"), registro}}, 6);
}

// Billing addresses are identified by their key, so EC_REGISTRO is selected twice to fill both the
// key and the code that ligacao expects: key 15 gives registro 15 and codigo "000015". The company
// is part of the condition, so another company's address is not found.
std::optional<CompanyRegistry::Ligacao> CompanyRegistry::enderecoCobranca(const QString& empresa,
                                                                          int registro)
{
    return ligacao(QStringLiteral("select EC_REGISTRO, EC_REGISTRO, EC_APELIDO from EMP_COBRANCA "
                                  "where CECODEMP = :e and EC_REGISTRO = :r"),
                   {{QStringLiteral("e"), empresa}, {QStringLiteral("r"), registro}}, 6);
}

// The caller passes the company whose cost centres are to be searched. A repeated code gives the
// row with the lowest DE_REGISTRO.
std::optional<CompanyRegistry::Ligacao> CompanyRegistry::centroCusto(const QString& empresaCentros,
                                                                     int codigo)
{
    return ligacao(QStringLiteral("select DE_REGISTRO, DE_CODIGO, DE_DESCRICAO from DEPARTAMENTOS "
                                  "where CECODEMP = :e and DE_CODIGO = :c order by DE_REGISTRO"),
                   {{QStringLiteral("e"), empresaCentros}, {QStringLiteral("c"), codigo}}, 6);
}

// Must select the same three columns in the same order as centroCusto, since ligacao reads both by
// position.
std::optional<CompanyRegistry::Ligacao> CompanyRegistry::centroCustoPorRegistro(int registro)
{
    return ligacao(QStringLiteral("select DE_REGISTRO, DE_CODIGO, DE_DESCRICAO from DEPARTAMENTOS "
                                  "where DE_REGISTRO = :r"),
                   {{QStringLiteral("r"), registro}}, 6);
}

namespace {

// Does for RECEITAS what ligacao does elsewhere, with a code made of two columns. The query is
// taken by value so that the result of executar can be passed straight in, while nextRow still
// gets a variable it can advance.
std::optional<CompanyRegistry::Ligacao> receitaDe(QSqlQuery q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    CompanyRegistry::Ligacao l;
    l.registro = q.value(0).toInt();
    // Each part is padded to three digits and the two are joined: 4 and 12 give "004012". Without
    // the padding, 1 and 23 would look the same as 12 and 3.
    l.codigo = QStringLiteral("%1%2")
                   .arg(q.value(1).toInt(), 3, 10, QLatin1Char('0'))
                   .arg(q.value(2).toInt(), 3, 10, QLatin1Char('0'));
    l.descricao = q.value(3).toString().trimmed();
    return l;
}

}  // namespace

// Takes the two parts of the code as separate numbers, `grupo` for RE_COD1 and `item` for RE_COD2,
// the reverse of the joining done in receitaDe.
std::optional<CompanyRegistry::Ligacao> CompanyRegistry::receita(const QString& empresaReceitas, int grupo,
                                                                 int item)
{
    return receitaDe(executar(
        QStringLiteral("select RE_REGISTRO, RE_COD1, RE_COD2, RE_DESC1 from RECEITAS "
                       "where CECODEMP = :e and RE_COD1 = :g and RE_COD2 = :i"),
        {{QStringLiteral("e"), empresaReceitas}, {QStringLiteral("g"), grupo}, {QStringLiteral("i"), item}}));
}

// The column list must stay the same as in receita, because receitaDe reads both results by
// position.
std::optional<CompanyRegistry::Ligacao> CompanyRegistry::receitaPorRegistro(int registro)
{
    return receitaDe(executar(QStringLiteral("select RE_REGISTRO, RE_COD1, RE_COD2, RE_DESC1 from RECEITAS "
                                             "where RE_REGISTRO = :r"),
                              {{QStringLiteral("r"), registro}}));
}

// An unknown stamp and one without a title both give an empty string.
QString CompanyRegistry::tituloCarimbo(int registro)
{
    QSqlQuery q = executar(QStringLiteral("select CR_TITULO from CARIMBOSNF where CR_REGISTRO = :r"),
                           {{QStringLiteral("r"), registro}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

// Builds a LIKE pattern that finds the text anywhere, with its own wildcards taken literally:
// 50%_A becomes %50\%\_A%. An empty text gives %%, which matches every description that is not
// null. The statement using the pattern must declare the backslash as its escape character.
QString CompanyRegistry::padraoContendo(const QString& texto)
{
    QString t = texto;
    // The backslash has to be doubled first. Done last, it would also double the ones added before
    // % and _, and those would act as wildcards again.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

// Returns the statement as text instead of running it, so the name goes in as a quoted literal,
// not as a parameter. Both sides are in upper case, which makes the search ignore case: "Itu"
// searches for '%ITU%'. The escape clause names the same character padraoContendo uses.
QString CompanyRegistry::sqlPesquisaMunicipios(const QString& cidade)
{
    return QStringLiteral("Select * from CODMUN Where MU_CODIGOMUNICIPIO>100 and upper(mu_descricao) like ") +
           db::quoteLiteral(padraoContendo(cidade.toUpper())) + QStringLiteral(" escape '\\'");
}

namespace {

// Reads the row the query is already on, so nextRow must have returned true first. The query is
// taken by reference because municipioPorNome goes on reading it afterwards. A municipality whose
// state is not found has an empty uf.
std::optional<CompanyRegistry::Municipio> municipio(QSqlQuery& q)
{
    CompanyRegistry::Municipio m;
    m.codigo = q.value(0).toInt();
    m.descricao = q.value(1).toString().trimmed();
    m.uf = q.value(2).toString().trimmed();
    return m;
}

// The municipality's state: the state whose IBGE code opens its code.
const char* const kSelectMunicipio =
    "select M.MU_CODIGOMUNICIPIO, M.MU_DESCRICAO, "
    "(select first 1 U.UF_UF from UF U where U.UF_CD = substring(cast(M.MU_CODIGOMUNICIPIO as varchar(12)) "
    "from 1 for 2)) from CODMUN M where M.MU_CODIGOMUNICIPIO > 100 ";

}  // namespace

// Returns a municipality only when the whole name, ignoring case, matches exactly one row. Cities
// in different states can share a name, and the name alone cannot tell which is meant, so two
// matches give nullopt just as none does.
std::optional<CompanyRegistry::Municipio> CompanyRegistry::municipioPorNome(const QString& cidade)
{
    if (cidade.trimmed().isEmpty())
        return std::nullopt;
    // kSelectMunicipio ends in an open where clause and a space, so a further condition can be
    // appended starting with "and". Without that space the number and the word would run together.
    QSqlQuery q =
        executar(QString::fromLatin1(kSelectMunicipio) + QStringLiteral("and upper(M.MU_DESCRICAO) = :c"),
                 {{QStringLiteral("c"), cidade.trimmed().toUpper()}});
    if (!db::nextRow(q))
        return std::nullopt;
    // The row is copied before asking for another, because the next call moves the query off it.
    auto m = municipio(q);
    if (db::nextRow(q))
        return std::nullopt;
    return m;
}

// Codes of 100 or less are never found, because kSelectMunicipio excludes them. For 3550308 the
// first two digits, 35, select the state.
std::optional<CompanyRegistry::Municipio> CompanyRegistry::municipioPorCodigo(int codigo)
{
    QSqlQuery q =
        executar(QString::fromLatin1(kSelectMunicipio) + QStringLiteral("and M.MU_CODIGOMUNICIPIO = :c"),
                 {{QStringLiteral("c"), codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return municipio(q);
}

}  // namespace kv::registries
