/*
 * Stores, reads and deletes clients together with their notes, contacts, carriers and addresses. A
 * new client takes its key from novaChave and goes through gravarNovo; an existing one goes
 * through gravarEditado, which first claims the row by the version that versao gave. Both carry
 * the data in a ClienteGravacao and write everything in one transaction, so the helpers that write
 * the satellite rows open none of their own. The remaining functions are lookups that support
 * numbering, the registry's query and the decision to delete.
 */
#include "registries/ClientSaveService.h"

#include "common/Formatting.h"
#include "common/NextKeys.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/RowVersion.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "registries/BoundStatement.h"
#include "registries/ClientCarriers.h"
#include "registries/ClientRules.h"
#include "registries/PartyRows.h"
#include "registries/RegistryQueries.h"

#include <QSet>
#include <QSqlQuery>

namespace kv::registries {

namespace {

using PartyRows::emMaiusculas;
using PartyRows::inserir;

// Shared by both saves, which call it inside their own transaction. The table and text column must
// stay the same as in ClientSaveService::notas, which reads these rows back.
void gravarNotas(int chave, const QStringList& notas)
{
    PartyRows::gravarNotas(QStringLiteral("CLI_OBS"), QStringLiteral("CLO_DESCRICAO"), chave, notas);
}

// Replaces the whole set: the client's links are deleted and the list is inserted again, so a
// carrier missing from the list is dropped and an empty list leaves none. This needs the caller's
// transaction, since a failure between the two steps would otherwise lose the old links. Only
// links under empresaAtual are touched; those the client has under other companies stay.
void gravarTransportadoras(const ClienteGravacao& g)
{
    const QVariantMap chave = {{QStringLiteral("E"), g.empresaAtual}, {QStringLiteral("C"), g.chave}};
    executarMaiusculos(QStringLiteral("delete from CLIENTES_X_TRANSP where CECODEMP = :E and CFCODIGO = :C"),
                       chave);
    // A carrier listed twice is linked once: 3, 7, 3 inserts 3 and 7.
    QSet<int> feitas;
    for (int tr : g.transportadoras) {
        if (feitas.contains(tr))
            continue;
        feitas.insert(tr);
        // Each insert starts from a copy of the company and client values, so only T differs from
        // row to row.
        QVariantMap v = chave;
        v.insert(QStringLiteral("T"), tr);
        executarMaiusculos(QStringLiteral("insert into CLIENTES_X_TRANSP (CECODEMP, CFCODIGO, TR_REGISTRO) "
                                          "values (:E, :C, :T)"),
                           v);
    }
}

// Contacts are written with the client's key whatever key they were typed
// under, so those entered before the client had its row are kept.
void gravarContatos(const ClienteGravacao& g)
{
    PartyRows::gravarDetalhes(
        {QStringLiteral("CLICONTATOS"), QStringLiteral("CC_REGISTRO"), QStringLiteral("CLICONTATOS")},
        g.chave, g.contatos);
}

}  // namespace

int ClientSaveService::novaChave()
{
    // Outside a transaction of the caller's the draw is a lookup: it runs on
    // the statement the connection keeps, in its read-committed read
    // transaction, instead of a transaction begun and committed for it (on
    // a server two round trips more, and a commit's write of the
    // transactions' page). The procedure skips keys a client already holds,
    // as committed when it runs; generators stand outside transactions, so
    // a key drawn is consumed either way.
    QSqlQuery q =
        db::executeStatement(db::connection(), QStringLiteral("select REGISTRO from SP_GENERATOR_CLIENTES"));
    // No row is an error rather than key 0, because 0 stands for no client in this class (see
    // reduzido).
    if (!db::nextRow(q))
        throw db::DatabaseError(QStringLiteral("SP_GENERATOR_CLIENTES gave no key"));
    return q.value(0).toInt();
}

// The next code for the company, as five digits. It comes back empty once the next number would
// pass ClientRules::kMaiorReduzido, so the caller must test for that before using it;
// ClientRules::mensagemSemReduzidoLivre has the text to show.
QString ClientSaveService::proximoReduzido(const QString& empresa)
{
    return ClientRules::reduzidoSeguinte(
        ProximoCodigoEmpresa(QStringLiteral("Clientes"), QStringLiteral("Cl_Reduzido"), empresa));
}

// Tells whether another client of the same company holds the code. `exceto` is the key of the
// client being saved, so its own row does not count as a clash: if client 12 holds 00042, the
// answer is false with exceto 12 and true with exceto 15. Nothing is reserved; the answer holds
// for the moment of the query.
bool ClientSaveService::reduzidoEmUso(const QString& empresa, const QString& reduzido, int exceto)
{
    QSqlQuery q = executarMaiusculos(
        QStringLiteral("select count(*) from CLIENTES where CECODEMP = :E and CL_REDUZIDO = :R "
                       "and CFCODIGO <> :C"),
        {{QStringLiteral("E"), empresa},
         {QStringLiteral("R"), reduzido.trimmed()},
         {QStringLiteral("C"), exceto}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

// Key 0 is answered without a query. An empty result can also mean that the client does not exist
// or that its code is blank; the caller cannot tell these cases apart.
QString ClientSaveService::reduzido(int chave)
{
    if (chave == 0)
        return {};
    QSqlQuery q = executarMaiusculos(QStringLiteral("select CL_REDUZIDO from CLIENTES where CFCODIGO = :C"),
                                     {{QStringLiteral("C"), chave}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

// Turns a typed carrier code into the carrier's key, the kind of value the link rows store in
// TR_REGISTRO; nullopt when the code finds no carrier.
std::optional<int> ClientSaveService::chaveTransportadora(const QString& codigo)
{
    const auto t = ClientCarriers::porCodigo(codigo);
    return t ? std::optional<int>(t->registro) : std::nullopt;
}

// Prepares a new client's row in g.cliente and writes its satellites, but leaves the insert into
// CLIENTES to the caller, as gravarNovo does. g.chave must already hold the drawn key, because
// every satellite is written under it. It changes g and neither commits nor restores anything, so
// the caller has to handle both.
void ClientSaveService::gravarSatelitesNovo(ClienteGravacao& g)
{
    QVariantMap cliente = emMaiusculas(g.cliente);
    // The key and the company are set after the typed values are copied, so they replace whatever
    // the map held. The client's row takes empresaCadastro, while its carrier links are filed
    // under empresaAtual.
    cliente.insert(QStringLiteral("CFCODIGO"), g.chave);
    cliente.insert(QStringLiteral("CECODEMP"), g.empresaCadastro);
    // The default addresses are made before the client's row because that row stores their three
    // keys. When nothing is pending, the keys already in the map are kept and no address is made.
    if (g.enderecosPendentes) {
        const auto chaves = ClientAddresses::gerarPadrao(db::connection(), g.chave, cliente);
        cliente.insert(QStringLiteral("CB_REGISTRO"), chaves[0]);
        cliente.insert(QStringLiteral("CG_REGISTRO"), chaves[1]);
        cliente.insert(QStringLiteral("CF_REGISTRO"), chaves[2]);
    }
    // Handed back through g so that the caller's insert includes the address keys just made.
    g.cliente = cliente;
    gravarNotas(g.chave, g.notas);
    gravarTransportadoras(g);
    gravarContatos(g);
}

// Saves a new client, all or nothing. On success g keeps the values as stored, in upper case and
// with the address keys, and its addresses are no longer pending. On failure g returns to what the
// user typed and the exception goes on to the caller, so the same g can be saved again.
void ClientSaveService::gravarNovo(ClienteGravacao& g)
{
    // Copied before anything is changed, since gravarSatelitesNovo overwrites g.cliente. Without
    // it, a second attempt would start with keys of addresses that were never committed.
    const ClienteGravacao antes = g;
    try {
        db::Transaction t;
        gravarSatelitesNovo(g);
        inserir(QStringLiteral("CLIENTES"), g.cliente, {QStringLiteral("TR_REGISTRO")});
        t.commit();
        // Cleared only after the commit, so that a later use of this g does not make the addresses
        // twice.
        g.enderecosPendentes = false;
    } catch (...) {
        g = antes;  // the typed values, and the addresses still to be made
        throw;
    }
}

// The columns of CLIENTES that criarQuClientes hands to its query. TR_REGISTRO is not among them;
// a client's carriers are kept in CLIENTES_X_TRANSP. The list is built on the first call and then
// shared, so the reference stays valid.
const QStringList& ClientSaveService::colunasCliente()
{
    static const QStringList c = {QStringLiteral("CFCODIGO"),
                                  QStringLiteral("CECODEMP"),
                                  QStringLiteral("CL_REDUZIDO"),
                                  QStringLiteral("CL_TIPO"),
                                  QStringLiteral("CL_STATUS"),
                                  QStringLiteral("CL_DATACAD"),
                                  QStringLiteral("CL_CNPJ"),
                                  QStringLiteral("CL_CPF"),
                                  QStringLiteral("CL_RAZAO"),
                                  QStringLiteral("RAZAOCPL"),
                                  QStringLiteral("CL_FANTASIA"),
                                  QStringLiteral("CL_COD_ATEND"),
                                  QStringLiteral("CL_COMPRADOR"),
                                  QStringLiteral("CL_DATAANI"),
                                  QStringLiteral("CL_ENDERECO"),
                                  QStringLiteral("CL_NUMERO"),
                                  QStringLiteral("CL_COMPLEMENTO"),
                                  QStringLiteral("CL_BAIRRO"),
                                  QStringLiteral("MU_CODIGOMUNICIPIO"),
                                  QStringLiteral("CL_CIDADE"),
                                  QStringLiteral("CL_EST"),
                                  QStringLiteral("CL_CEP"),
                                  QStringLiteral("CL_PAIS"),
                                  QStringLiteral("CL_PROXIMIDADE"),
                                  QStringLiteral("CL_CXPOSTAL"),
                                  QStringLiteral("CL_ZIPCODE"),
                                  QStringLiteral("CL_TEL1"),
                                  QStringLiteral("CL_TEL2"),
                                  QStringLiteral("CL_FAX"),
                                  QStringLiteral("CL_RAMALCOM1"),
                                  QStringLiteral("CL_RAMALCOM2"),
                                  QStringLiteral("CL_RAMALCOM3"),
                                  QStringLiteral("CL_EMAIL_NEW"),
                                  QStringLiteral("CL_EMAIL"),
                                  QStringLiteral("CL_URL"),
                                  QStringLiteral("CL_RG"),
                                  QStringLiteral("CL_EXPEDIDOR"),
                                  QStringLiteral("CL_ORIGINALDE"),
                                  QStringLiteral("CL_TELRES1"),
                                  QStringLiteral("CL_RAMALRES1"),
                                  QStringLiteral("CL_TELRES2"),
                                  QStringLiteral("CL_RAMALRES2"),
                                  QStringLiteral("CL_TELRES3"),
                                  QStringLiteral("CL_CCM"),
                                  QStringLiteral("CL_INSC"),
                                  QStringLiteral("CL_SUBSTRIB"),
                                  QStringLiteral("CL_SUFRAMA"),
                                  QStringLiteral("CL_CONTRIBUINTEICMS"),
                                  QStringLiteral("CL_DESCONTAR_INSS"),
                                  QStringLiteral("CL_DESCONTAR_IRRF"),
                                  QStringLiteral("CL_DESTACAR_ISS"),
                                  QStringLiteral("CL_DESCONTAR_CONTSOCIAL"),
                                  QStringLiteral("CR_REGISTRO"),
                                  QStringLiteral("CL_SEQCARIMBO"),
                                  QStringLiteral("OBS_REGISTRO"),
                                  QStringLiteral("NO_REGISTRO"),
                                  QStringLiteral("AT_CODIGO"),
                                  QStringLiteral("PL_CTA"),
                                  QStringLiteral("CL_CONTACOMPLETA"),
                                  QStringLiteral("CM_REGISTRO"),
                                  QStringLiteral("CL_BLOQUETO1"),
                                  QStringLiteral("CL_BLOQUETO2"),
                                  QStringLiteral("CL_BLOQUETO3"),
                                  QStringLiteral("CL_BLOQUETO4"),
                                  QStringLiteral("CL_BLOQUETO5"),
                                  QStringLiteral("CL_BLOQUETO6"),
                                  QStringLiteral("CL_LIMITECREDITO"),
                                  QStringLiteral("FO_REGISTRO"),
                                  QStringLiteral("CL_DEBITOAUT"),
                                  QStringLiteral("BC_CODIGO"),
                                  QStringLiteral("CL_AGENCIA"),
                                  QStringLiteral("CL_DIGITO"),
                                  QStringLiteral("CL_CONTA"),
                                  QStringLiteral("CL_CTADIGITO"),
                                  QStringLiteral("CL_DETALHARFATURA"),
                                  QStringLiteral("CL_CONTRATO"),
                                  QStringLiteral("CL_IPIPRIMVENCTO"),
                                  QStringLiteral("CL_SOIPIPRIMVENCTO"),
                                  QStringLiteral("CL_ENVIARBOLETO"),
                                  QStringLiteral("CB_REGISTRO"),
                                  QStringLiteral("CG_REGISTRO"),
                                  QStringLiteral("CF_REGISTRO"),
                                  QStringLiteral("VE_REGISTRO"),
                                  QStringLiteral("VE_REGISTRO2"),
                                  QStringLiteral("VE_REGISTRO3"),
                                  QStringLiteral("VE_REGISTRO4"),
                                  QStringLiteral("CL_DIAENTREGA1"),
                                  QStringLiteral("CL_DIAENTREGA2"),
                                  QStringLiteral("CL_DIAENTREGA3"),
                                  QStringLiteral("CL_DIAENTREGA4"),
                                  QStringLiteral("CL_DIAENTREGA5"),
                                  QStringLiteral("CL_DIAENTREGA6"),
                                  QStringLiteral("CL_DIAENTREGA7"),
                                  QStringLiteral("CL_PRINT_OBS_PED"),
                                  QStringLiteral("CL_PRINT_OBS_NOTA"),
                                  QStringLiteral("CL_GRUPO"),
                                  QStringLiteral("CL_PRODUTOR"),
                                  QStringLiteral("CLA_REGISTRO"),
                                  QStringLiteral("US_NOME"),
                                  QStringLiteral("US_DATA")};
    return c;
}

// The parameters are numbered against their order in the text: Data2 takes the client's key and
// Data1 the company. Both must match, so a key belonging to another company finds no row.
db::DataSet* ClientSaveService::criarQuClientes(QObject* parent)
{
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("Select * from clientes Where CFCODIGO = :Data2\nand CECODEMP = :Data1"),
        QStringLiteral("CLIENTES"), colunasCliente(), QStringLiteral("CFCODIGO"));
    q->setObjectName(QStringLiteral("QuClientes"));
    return q;
}

// Only "S" turns automatic numbering on. A blank or null column, any other letter or a company
// without a row all count as off.
bool ClientSaveService::numeracaoAutomatica(const QString& empresa)
{
    QSqlQuery q = executarMaiusculos(QStringLiteral("select EM_CLIENTEAUT from EMPRESAS where CECODEMP = :E"),
                                     {{QStringLiteral("E"), empresa}});
    return db::nextRow(q) && q.value(0).toString().trimmed() == QLatin1String("S");
}

// The version to carry in ClienteGravacao::versao until gravarEditado claims the row. It has to
// belong to the moment the client was loaded: one read just before the save would match even after
// someone else's change, and that change would be overwritten. Table and key column are the same
// as in the claim.
qint64 ClientSaveService::versao(int chave)
{
    return db::rowVersion(QStringLiteral("CLIENTES"), QStringLiteral("CFCODIGO"), chave);
}

// Saves changes to an existing client in one transaction. g is const and the upper-case values go
// into a local copy, so unlike gravarNovo there is nothing to restore on failure. An exception
// from any step, `escolher` included, leaves before the commit.
void ClientSaveService::gravarEditado(const ClienteGravacao& g, const EscolhaEnderecos& escolher)
{
    db::Transaction t;
    // First, so that nothing of this save is written over another's.
    db::claimUnchangedRow(QStringLiteral("CLIENTES"), QStringLiteral("CFCODIGO"), g.chave, g.versao);
    gravarNotas(g.chave, g.notas);
    gravarContatos(g);
    gravarTransportadoras(g);
    QVariantMap cliente = emMaiusculas(g.cliente);
    // The key comes from g.chave, whatever the typed values hold, so the row updated is the one
    // claimed above.
    cliente.insert(QStringLiteral("CFCODIGO"), g.chave);
    PartyRows::atualizar(QStringLiteral("CLIENTES"), cliente, QStringLiteral("CFCODIGO"),
                         {QStringLiteral("CECODEMP"), QStringLiteral("TR_REGISTRO")});
    // Must follow the update: conferir gets only the connection and the key, so it can see the new
    // values only once they are written in this transaction.
    const QList<DiferencaEndereco> diferencas = ClientAddresses::conferir(db::connection(), g.chave);
    // `escolher` receives the differences and returns those to apply; an empty answer leaves the
    // addresses as they are, and without a callback the step is skipped. It runs before the
    // commit, so the transaction, with the claimed row, stays open until it returns.
    if (!diferencas.isEmpty() && escolher) {
        for (const DiferencaEndereco& d : escolher(diferencas))
            ClientAddresses::aplicar(db::connection(), g.chave, d);
    }
    t.commit();
}

// The tables tabelaComLancamentos looks through for rows of a client. The client's own satellites
// (CLI_OBS, CLICONTATOS, CLIENTES_X_TRANSP) are included, so a single note or carrier link already
// counts. All are searched with the same client key.
const QStringList& ClientSaveService::tabelasRelacionadas()
{
    static const QStringList t = {
        QStringLiteral("CLI_OBS"),
        QStringLiteral("CLICONTATOS"),
        QStringLiteral("CLITITAVULSO"),
        QStringLiteral("CLITITULOS"),
        QStringLiteral("CODIGOS"),
        QStringLiteral("DADOSCFGENC"),
        QStringLiteral("ESTOQUE"),
        QStringLiteral("FIXOS"),
        QStringLiteral("FIXOS_RECEITAS"),
        QStringLiteral("FIXOSRECEITAS"),
        QStringLiteral("NOTASAIDA"),
        QStringLiteral("PEDIDOVENDAS"),
        QStringLiteral("SAIDA_AVULSA"),
        QStringLiteral("ORDEMSERVICO"),
        QStringLiteral("CLIENTES_X_TRANSP"),
        QStringLiteral("CONSERTO"),
        QStringLiteral("ESTOQUE_MOVIMENTO_DETALHE"),
    };
    return t;
}

// The question to ask before excluir, which does not ask it itself.
QString ClientSaveService::tabelaComLancamentos(int chave)
{
    return PartyRows::tabelaComLinhas(tabelasRelacionadas(), chave);
}

// Deletes only the row in CLIENTES; no statement here removes notes, contacts or carrier links. A
// key without a row deletes nothing and raises no error of its own.
void ClientSaveService::excluir(int chave)
{
    db::Transaction t;
    executarMaiusculos(QStringLiteral("delete from CLIENTES where CFCODIGO = :C"),
                       {{QStringLiteral("C"), chave}});
    t.commit();
}

// Reads the notes back as the kind of list that ClienteGravacao::notas carries into a save.
QStringList ClientSaveService::notas(int chave)
{
    return PartyRows::notas(QStringLiteral("CLI_OBS"), QStringLiteral("CLO_DESCRICAO"),
                            QStringLiteral("CLO_REGISTRO"), chave);
}

}  // namespace kv::registries
