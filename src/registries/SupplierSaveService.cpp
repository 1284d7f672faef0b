/*
 * Runs the SQL behind saving, checking and removing a supplier. A save draws the key if there is
 * none and writes notes and contacts in the transaction the caller holds, whereas inactivating and
 * deleting each open and commit their own. Document searches bring both sides to the same form:
 * the typed text through SupplierRules, the stored column through an SQL expression. Deleting does
 * not look for dependent rows itself, so the related-table check has to be asked first.
 */
#include "registries/SupplierSaveService.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "registries/BoundStatement.h"
#include "registries/PartyRows.h"
#include "registries/RegistryQueries.h"
#include "registries/ClientRules.h"
#include "registries/SupplierRules.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::registries {

namespace {

// Turns the row the query stands on into a map. Names are upper-cased so that callers can look up
// FC_NOME or CL_RAZAO however the statement or the driver spells them.
QVariantMap linhaDe(const QSqlQuery& q)
{
    QVariantMap m;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i).toUpper(), q.value(i));
    return m;
}

// A stored document as the one form comparisons use: digits only, and a
// fifteen-digit CNPJ without its leading zero.
QString documentoGuardado(const QString& coluna)
{
    // coalesce turns a null document into an empty string, so the comparison yields a plain false
    // rather than null. Dots, slashes, hyphens and spaces are removed; other characters stay.
    const QString digitos =
        QStringLiteral(
            "replace(replace(replace(replace(coalesce(%1, ''), '.', ''), '/', ''), '-', ''), ' ', '')")
            .arg(coluna);
    // arg puts the whole digits expression in at each %1. A stored 012.345.678/0001-95 is first
    // reduced to 012345678000195 and then, having fifteen digits and a leading zero, to
    // 12345678000195. This must stay in step with documentoNormalizado, or the searches would miss
    // equal documents.
    return QStringLiteral(
               "(case when char_length(%1) = 15 and %1 starting with '0' then substring(%1 from 2) "
               "else %1 end)")
        .arg(digitos);
}

}  // namespace

const QStringList& SupplierSaveService::colunasFornecedor()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // main query is given this list as its columns, so a new form field that is to be stored needs
    // its column here.
    static const QStringList c = [] {
        QStringList l;
        for (const char* n : {"CFCODIGO",
                              "CECODEMP",
                              "FO_REDUZIDO",
                              "FO_DATACAD",
                              "FO_TIPO",
                              "FO_STATUS",
                              "FO_CNPJ",
                              "FO_CPF",
                              "FO_RAZAO",
                              "FO_FANTASIA",
                              "FO_REFERENCIA",
                              "FO_DATAANI",
                              "FO_CONTATO",
                              "FO_ENDERECO",
                              "FO_NUMERO",
                              "FO_COMPLEMENTO",
                              "FO_CEP",
                              "FO_BAIRRO",
                              "FO_CIDADE",
                              "FO_EST",
                              "MU_CODIGOMUNICIPIO",
                              "FO_PAIS",
                              "FO_CXPOSTAL",
                              "FO_ZIPCODE",
                              "FO_EMAIL",
                              "FO_URL",
                              "FO_TEL1",
                              "FO_TEL2",
                              "FO_FAX",
                              "FO_RAMALCOM1",
                              "FO_RAMALCOM2",
                              "FO_RAMALCOM3",
                              "FO_ORIGINALDE",
                              "FO_TELRES1",
                              "FO_TELRES2",
                              "FO_TELRES3",
                              "FO_RAMALRES1",
                              "FO_RAMALRES2",
                              "FO_RG",
                              "FO_EXPEDIDOR",
                              "FO_NR_INSCR",
                              "FO_CCM",
                              "FO_INSC",
                              "FO_SUBSTTRIB",
                              "CO_REGISTRO",
                              "TR_REGISTRO",
                              "FO_REGISTRO",
                              "AT_CODIGO",
                              "DS_REGISTRO",
                              "PL_CTA",
                              "FO_CONTACOMPLETA",
                              "FO_DESCONTAR_INSS",
                              "FO_DESCONTAR_IRRF",
                              "FO_DESTACAR_ISS",
                              "FO_DESCONTAR_CONTSOCIAL",
                              "BC_CODIGO",
                              "FO_AGENCIA",
                              "FO_AGENCIADIG",
                              "FO_CONTA",
                              "FO_CONTADIG",
                              "FO_GRUPO",
                              "FO_PRODUTOR",
                              "FO_NOTA",
                              "US_NOME",
                              "US_DATA"})
            l << QString::fromLatin1(n);
        return l;
    }();
    return c;
}

db::DataSet* SupplierSaveService::criarQuFornecedores(QObject* parent)
{
    // The company and the key must both match, so a key belonging to another company opens an
    // empty result. The select reads every column, while the list passed along names those of the
    // form.
    auto* q = criarConsultaCadastro(parent,
                                    QStringLiteral("Select * from Fornecedores\nWhere ceCodEmp = :Data1\n"
                                                   "and   cfcodigo = :Data2\nOrder by Fo_Reduzido"),
                                    QStringLiteral("FORNECEDORES"), colunasFornecedor(),
                                    QStringLiteral("CFCODIGO"));
    // Lets the query be found by name among its parent's children.
    q->setObjectName(QStringLiteral("QuFornecedores"));
    return q;
}

int SupplierSaveService::proximaChave()
{
    return ProximoCodigo(QStringLiteral("Fornecedores"), QStringLiteral("Cfcodigo"));
}

QString SupplierSaveService::proximoReduzido()
{
    // The number goes through the client registry's rule, so supplier and client codes are
    // formatted alike.
    return ClientRules::reduzidoSeguinte(ProximoCodigo(QStringLiteral("Fornecedores"), QStringLiteral("Fo_Reduzido")));
}

bool SupplierSaveService::numeracaoAutomatica(const QString& empresa)
{
    QSqlQuery q =
        executarComValores(QStringLiteral("select EM_FORNECEDORAUT from EMPRESAS where CECODEMP = :E"),
                           {{QStringLiteral("E"), empresa}});
    // A company without a row, a null flag, or any value other than a capital S counts as no.
    return db::nextRow(q) && q.value(0).toString().trimmed() == QLatin1String("S");
}

bool SupplierSaveService::reduzidoEmUso(const QString& empresa, const QString& reduzido, int exceto)
{
    // The key test leaves out the supplier being edited, which would otherwise clash with its own
    // code. A new supplier passes 0, the value that stands for no key yet. The company filter lets
    // two companies use the same code.
    QSqlQuery q = executarComValores(QStringLiteral("select count(*) from FORNECEDORES where CECODEMP = :E "
                                                    "and FO_REDUZIDO = :R and CFCODIGO <> :X"),
                                     {{QStringLiteral("E"), empresa},
                                      {QStringLiteral("R"), reduzido.trimmed()},
                                      {QStringLiteral("X"), exceto}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

bool SupplierSaveService::documentoEmUso(const QString& empresa, const QString& documento, bool cnpj,
                                         int exceto)
{
    const QString d = SupplierRules::documentoNormalizado(documento, cnpj);
    // A blank document is never a duplicate. Without this exit it would match each supplier of the
    // company whose document is null or empty, as the SQL side turns both into an empty string.
    if (d.isEmpty())
        return false;
    const QString coluna = cnpj ? QStringLiteral("FO_CNPJ") : QStringLiteral("FO_CPF");
    // A typed 12.345.678/0001-95 matches a stored 12345678000195, since both sides are reduced to
    // digits before the comparison. The column name comes from the two constants above, so nothing
    // typed enters the SQL text.
    QSqlQuery q = executarComValores(
        QStringLiteral("select count(*) from FORNECEDORES where CECODEMP = :E "
                       "and CFCODIGO <> :X and %1 = :D")
            .arg(documentoGuardado(coluna)),
        {{QStringLiteral("E"), empresa}, {QStringLiteral("X"), exceto}, {QStringLiteral("D"), d}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

void SupplierSaveService::gravarSatelites(FornecedorGravacao& g)
{
    // This must come before both writes, which store their rows under the key. It is written back
    // into g so that the caller can give the supplier's own row the same number; an existing key
    // is left alone.
    if (g.chave == 0)
        g.chave = proximaChave();
    PartyRows::gravarNotas(QStringLiteral("FOR_OBS"), QStringLiteral("FOO_DESCRICAO"), g.chave, g.notas);
    PartyRows::gravarDetalhes(
        {QStringLiteral("FORCONTATOS"), QStringLiteral("FC_REGISTRO"), QStringLiteral("FORCONTATOS")},
        g.chave, g.contatos);
}

QStringList SupplierSaveService::notas(int chave)
{
    return PartyRows::notas(QStringLiteral("FOR_OBS"), QStringLiteral("FOO_DESCRICAO"),
                            QStringLiteral("FOO_REGISTRO"), chave);
}

QList<QVariantMap> SupplierSaveService::contatos(int chave)
{
    // Each map holds all columns of the contact, FC_REGISTRO included; a nonzero number there
    // marks a contact already stored when the list is handed back for a save. A supplier without
    // contacts gives an empty list.
    QSqlQuery q = executarComValores(
        QStringLiteral("Select * From ForContatos Where CFCODIGO = :C order by FC_REGISTRO"),
        {{QStringLiteral("C"), chave}});
    QList<QVariantMap> linhas;
    while (db::nextRow(q))
        linhas << linhaDe(q);
    return linhas;
}

const QStringList& SupplierSaveService::tabelasRelacionadas()
{
    // The order decides which table is named when several have rows. FOR_OBS and FORCONTATOS are
    // in the list, so a supplier with nothing but a note or a contact is also reported as having
    // rows.
    static const QStringList t = {
        QStringLiteral("ABASTECIMENTO"), QStringLiteral("AVULSAENTRADA"),
        QStringLiteral("CODIGOS"),       QStringLiteral("ESTOQUE"),
        QStringLiteral("FIXOS"),         QStringLiteral("FIXOSDESPESAS"),
        QStringLiteral("FOR_OBS"),       QStringLiteral("FORCONTATOS"),
        QStringLiteral("FORNCONTA"),     QStringLiteral("FORPRD"),
        QStringLiteral("FORPRDP"),       QStringLiteral("FORTITULOS"),
        QStringLiteral("NOTAENTRADA"),   QStringLiteral("NOTAUPDATED"),
        QStringLiteral("ORDCOMPRA"),     QStringLiteral("ESTOQUE_MOVIMENTO_DETALHE"),
    };
    return t;
}

QString SupplierSaveService::tabelaComLancamentos(int chave)
{
    return PartyRows::tabelaComLinhas(tabelasRelacionadas(), chave);
}

// The same question for a caller's own choice of tables, asked in the order given.
QString SupplierSaveService::tabelaComLancamentosEm(const QStringList& tabelas, int chave)
{
    return PartyRows::tabelaComLinhas(tabelas, chave);
}

int SupplierSaveService::titulos(int chave)
{
    // No company filter is applied: the supplier's key alone selects the titles.
    QSqlQuery q = executarComValores(
        QStringLiteral("Select Count(*) QTDE_TITULOS From FORTITULOS Where CFCODIGO = :Fornecedor"),
        {{QStringLiteral("Fornecedor"), chave}});
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

int SupplierSaveService::pedidosDeCompra(int chave)
{
    QSqlQuery q =
        executarComValores(QStringLiteral("select count(*) as QTD from ORDCOMPRA where CFCODIGO = :C"),
                           {{QStringLiteral("C"), chave}});
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

void SupplierSaveService::inativar(int chave)
{
    // If the update throws, commit is never reached. The row itself stays, so invoices, titles and
    // orders that refer to the supplier keep their reference.
    db::Transaction t;
    executarComValores(QStringLiteral("Update FORNECEDORES Set FO_STATUS = 'I' Where CFCODIGO = :CFCODIGO"),
                       {{QStringLiteral("CFCODIGO"), chave}});
    t.commit();
}

void SupplierSaveService::excluir(int chave)
{
    // Removes the FORNECEDORES row and issues no delete for notes, contacts or product links. Call
    // tabelaComLancamentos beforehand and go on when it returns an empty name. A key that does not
    // exist deletes nothing and raises no error here.
    db::Transaction t;
    executarComValores(QStringLiteral("delete from FORNECEDORES where CFCODIGO = :C"),
                       {{QStringLiteral("C"), chave}});
    t.commit();
}

std::optional<QVariantMap> SupplierSaveService::clienteMesmoDocumento(const QString& documento, bool cnpj)
{
    const QString d = SupplierRules::documentoNormalizado(documento, cnpj);
    // As in documentoEmUso, a blank document stops here; otherwise the first client without a
    // document would be offered as a match.
    if (d.isEmpty())
        return std::nullopt;
    const QString coluna = cnpj ? QStringLiteral("CL_CNPJ") : QStringLiteral("CL_CPF");
    // The stored-form expression takes any column, so client documents are compared exactly as
    // supplier ones are. There is no order by: if several clients share the document, whichever
    // row arrives first is returned.
    QSqlQuery q = executarComValores(
        QStringLiteral(
            "Select CFCODIGO, CL_FANTASIA, CL_RAZAO, CL_CIDADE, CL_EST, CL_ENDERECO, CL_NUMERO, "
            "CL_BAIRRO, CL_CEP, CL_TEL1, CL_TEL2, CL_COMPLEMENTO, CL_EMAIL, CL_EMAIL_NEW, "
            "MU_CODIGOMUNICIPIO, CL_URL, CL_RAMALCOM1, CL_RAMALCOM2, CL_FAX, CL_RAMALCOM3, CL_CCM, "
            "CL_SUBSTRIB From Clientes Where %1 = :D")
            .arg(documentoGuardado(coluna)),
        {{QStringLiteral("D"), d}});
    if (!db::nextRow(q))
        return std::nullopt;
    return linhaDe(q);
}

// Maps the client's CC_ columns to FC_ names by position, so the select and the map must change
// together: value(3) is CC_TEL and becomes FC_TEL. The client's own CC_REGISTRO sets the order but
// is not carried over. FC_REGISTRO is 0 instead, so the save takes these as new contacts and does
// not confuse them with stored supplier rows.
QList<QVariantMap> SupplierSaveService::contatosDoCliente(int cfcodigo)
{
    QSqlQuery q =
        executarComValores(QStringLiteral("select CC_NOME, CC_DATANASC, CC_EMAIL, CC_TEL, CC_RAMAL "
                                          "from CLICONTATOS where CFCODIGO = :C order by CC_REGISTRO"),
                           {{QStringLiteral("C"), cfcodigo}});
    QList<QVariantMap> linhas;
    while (db::nextRow(q))
        linhas << QVariantMap{
            {QStringLiteral("FC_REGISTRO"), 0},          {QStringLiteral("FC_NOME"), q.value(0)},
            {QStringLiteral("FC_DATANASC"), q.value(1)}, {QStringLiteral("FC_EMAIL"), q.value(2)},
            {QStringLiteral("FC_TEL"), q.value(3)},      {QStringLiteral("FC_RAMAL"), q.value(4)}};
    return linhas;
}

}  // namespace kv::registries
