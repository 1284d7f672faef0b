/*
 * Copies clients from the FrotaDB source into CLIENTES in two stages. The first opens the source
 * and counts the clients registered in the period; the second walks them inside one transaction on
 * the main connection. Each row is gathered into an Externo and handed to Atualizacao, which finds
 * or creates the client by document and then writes its address records. The document index lives
 * as long as the Atualizacao, so it has to learn each client the run creates. Failures of the
 * source travel as ErroExterno and those of the main database as db::DatabaseError, and executar
 * turns both into a message and a Desfecho.
 */
#include "registries/ExternalClientUpdate.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "db/Transaction.h"
#include "platform/MessageService.h"
#include "registries/BoundStatement.h"
#include "registries/ExternalClientDatabase.h"
#include "registries/PartyDocuments.h"
#include "registries/StandardClientAddress.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

#include <exception>
#include <stdexcept>

namespace kv::registries {

namespace {

QString legenda()
{
    return QStringLiteral("KvMarlo");
}

// The external statements name the accented columns quoted, as any ODBC
// database takes them.
const char* const kContagem = "Select Count(*) as QTDE_REGISTROS From TBF_CLIENTE "
                              "Where \"DataCadastro\" Between ? and ?";
// The rows are read by position in executar (1 is the name, 5 the document, 9 the legal-person
// flag), so moving or inserting a column here means renumbering the reads there.
const char* const kClientesExternos =
    "Select \"CódCliente\", \"NomeCliente\", \"DataCadastro\", \"RazãoSocial\", \"IncEst_Rg\", "
    "\"Cnpj_Cpf\", \"InscMunicipal\", \"NomeContato\", \"NomeRepresentante\", \"PessoaJuridica\" "
    "From TBF_CLIENTE Where \"DataCadastro\" Between ? and ? Order by \"CódCliente\"";
// Also read by position, in Atualizacao::cliente: 1 to 7 are the address parts, 8 and 9 the
// telephone, 10 the fax, 11 the kind and 12 the e-mail.
const char* const kEnderecos =
    "Select \"CódCliente\", \"Endereço\", \"Número\", \"Complemento\", \"Bairro\", \"Cidade\", "
    "\"SiglaEstado\", "
    "\"Cep\", \"DDD\", \"Telefone\", \"Fax\", \"TipoEndereço\", \"email\" From tbf_EndCliente "
    "Where \"CódCliente\" = ?";

// A type of its own lets executar tell a failing source from a failing main database. The QString
// is kept beside what() so the message box needs no conversion back from the narrow string.
class ErroExterno : public std::runtime_error {
public:
    explicit ErroExterno(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

// Binds the values to the question marks in list order, so the list must follow the order of the
// placeholders. Both prepare and exec failures are thrown with the driver's text, so a returned
// query has been executed and stands before its first row.
QSqlQuery consultar(const char* sql, const QVariantList& valores)
{
    QSqlQuery q(ExternalClientDatabase::conexao());
    // Has to be set before the query runs; the callers read each result once, from top to bottom.
    q.setForwardOnly(true);
    if (!q.prepare(QString::fromUtf8(sql)))
        throw ErroExterno(q.lastError().text());
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw ErroExterno(q.lastError().text());
    return q;
}

// A null column gives an empty string, so callers need no null test of their own.
QString texto(const QSqlQuery& q, int coluna)
{
    return q.value(coluna).toString().trimmed();
}

// Puts a 0 before area code and number: 11 and 1234 give "0111234". A null part adds nothing.
QString telefone(const QSqlQuery& q, int ddd, int numero)
{
    const auto parte = [&q](int c) {
        return q.value(c).isNull() ? QString() : q.value(c).toString().trimmed();
    };
    return QLatin1Char('0') + parte(ddd) + parte(numero);
}

// One external client as read, with texts trimmed but the document still in the source's
// punctuation; Atualizacao::cliente normalises it.
struct Externo {
    int codigo = 0;
    QString fantasia, razao, inscricao, documento, contato;
    QVariant cadastro;
    bool juridica = false;
};

// Holds what is shared by all clients of one run: the registry company and the index of its known
// documents. It is built once per run, inside the transaction.
class Atualizacao {
public:
    explicit Atualizacao(const QString& empresa)
        : empresa_(empresa),
          indice_(db::connection(), QStringLiteral("CLIENTES"), QStringLiteral("CL"), empresa)
    {
    }

    // The order matters: the CLIENTES row is written first, because the address records need its
    // key and the fallback address is read back from it. The links to those records are stored
    // last, by a second update.
    void cliente(const Externo& e)
    {
        const QString documento = normalizarDocumento(e.documento);
        // The legal-person flag picks the columns: true fills CL_INSC and CL_CNPJ with type "1",
        // false fills CL_RG and CL_CPF with type "2". The other pair is left out of the map.
        QVariantMap v = {
            {QStringLiteral("CL_FANTASIA"), e.fantasia},
            {QStringLiteral("CL_RAZAO"), e.razao},
            {QStringLiteral("CL_DATACAD"), e.cadastro},
            {QStringLiteral("CL_TIPO"), e.juridica ? QStringLiteral("1") : QStringLiteral("2")},
            {QStringLiteral("CL_REDUZIDO"), reduzidoDoDocumento(e.documento)},
            {e.juridica ? QStringLiteral("CL_INSC") : QStringLiteral("CL_RG"), e.inscricao},
            {e.juridica ? QStringLiteral("CL_CNPJ") : QStringLiteral("CL_CPF"), documento},
            {QStringLiteral("CL_COMPRADOR"), e.contato},
        };

        // Addresses: only the first row of each kind counts.
        QSqlQuery q = consultar(kEnderecos, {e.codigo});
        // An empty optional means that no row of that kind was seen. A row with blank fields still
        // fills it and so keeps the main address from standing in.
        std::optional<QVariantMap> cobranca, entrega;
        bool localizacao = false;
        while (kv::db::nextRow(q)) {
            const QString tipo = texto(q, 11);
            const QVariantMap endereco = {
                {QStringLiteral("ENDERECO"), texto(q, 1)},    {QStringLiteral("NUMERO"), texto(q, 2)},
                {QStringLiteral("COMPLEMENTO"), texto(q, 3)}, {QStringLiteral("BAIRRO"), texto(q, 4)},
                {QStringLiteral("CIDADE"), texto(q, 5)},      {QStringLiteral("ESTADO"), texto(q, 6)},
                {QStringLiteral("CEP"), texto(q, 7)},         {QStringLiteral("TELEFONE"), telefone(q, 8, 9)},
                {QStringLiteral("EMAIL"), texto(q, 12)}};
            // The kind is compared exactly, accents and case included; a row of another kind, or a
            // second one of the same kind, falls through without effect.
            if (tipo == QString::fromUtf8("Localização") && !localizacao) {
                localizacao = true;
                const char* const colunas[][2] = {
                    {"CL_ENDERECO", "ENDERECO"}, {"CL_NUMERO", "NUMERO"}, {"CL_COMPLEMENTO", "COMPLEMENTO"},
                    {"CL_BAIRRO", "BAIRRO"},     {"CL_CIDADE", "CIDADE"}, {"CL_EST", "ESTADO"},
                    {"CL_CEP", "CEP"},           {"CL_TEL1", "TELEFONE"}, {"CL_EMAIL", "EMAIL"}};
                for (const auto& [coluna, campo] : colunas)
                    v.insert(QString::fromLatin1(coluna), endereco.value(QString::fromLatin1(campo)));
                // The fax belongs to the main address only, so it is not part of the map shared
                // with the other kinds.
                v.insert(QStringLiteral("CL_FAX"), texto(q, 10));
            } else if (tipo == QString::fromUtf8("Cobrança") && !cobranca) {
                cobranca = endereco;
            } else if (tipo == QStringLiteral("Entrega") && !entrega) {
                entrega = endereco;
            }
        }

        // Zero stands for no client with this document, which selects the insert branch below.
        int chave = indice_.procurar(documento);
        if (chave) {
            v.insert(QStringLiteral("CFCODIGO"), chave);
            gravarLinha(QStringLiteral("CLIENTES"), v, QStringLiteral("CFCODIGO"));
        } else {
            db::StoredProcedure gerador(QStringLiteral("SP_GENERATOR_CLIENTES"));
            chave = gerador.execute().value(QStringLiteral("REGISTRO")).toInt();
            v.insert(QStringLiteral("CFCODIGO"), chave);
            // The company and the CL_DETALHARFATURA default are set only on creation, so updating
            // an existing client does not reset them.
            v.insert(QStringLiteral("CECODEMP"), empresa_);
            v.insert(QStringLiteral("CL_DETALHARFATURA"), QStringLiteral("N"));
            gravarLinha(QStringLiteral("CLIENTES"), v);
            // Without this, a second external client with the same document in this run would be
            // inserted again instead of updating the row just created.
            if (e.juridica)
                indice_.registrarCnpj(documento, chave);
            else
                indice_.registrarCpf(documento, chave);
        }

        // Without a collection or delivery row, the client's main address
        // (as it now stands) gives it.
        if (!cobranca || !entrega) {
            // Read back after the write above, so it gives the new address when a main row came,
            // and otherwise the one the client already had.
            QSqlQuery p = executarComValores(
                QStringLiteral(
                    "select CL_ENDERECO, CL_NUMERO, CL_COMPLEMENTO, CL_BAIRRO, CL_CIDADE, CL_EST, CL_CEP, "
                    "CL_TEL1, CL_EMAIL from CLIENTES where CFCODIGO = :C"),
                {{QStringLiteral("C"), chave}});
            kv::db::nextRow(p);
            QVariantMap principal;
            // Values are paired by position, so the select list must keep the order of
            // kCamposEndereco.
            for (int i = 0; i < int(kCamposEndereco.size()); ++i)
                principal.insert(QString::fromLatin1(kCamposEndereco[i]), p.value(i));
            if (!cobranca)
                cobranca = principal;
            if (!entrega)
                entrega = principal;
        }
        const QSqlDatabase db = db::connection();
        // Both optionals are filled by now. The invoicing address has no kind of its own in the
        // source and takes the collection one.
        const QVariantMap chaves = {
            {QStringLiteral("CB"),
             StandardClientAddress::gravar(db, chave, TipoEnderecoCliente::Cobranca, *cobranca)},
            {QStringLiteral("CG"),
             StandardClientAddress::gravar(db, chave, TipoEnderecoCliente::Entrega, *entrega)},
            {QStringLiteral("CF"),
             StandardClientAddress::gravar(db, chave, TipoEnderecoCliente::Faturamento, *cobranca)},
            {QStringLiteral("C"), chave}};
        executarComValores(QStringLiteral("update CLIENTES set CB_REGISTRO = :CB, CG_REGISTRO = :CG, "
                                          "CF_REGISTRO = :CF where CFCODIGO = :C"),
                           chaves);
    }

private:
    QString empresa_;
    IndiceDocumentos indice_;
};

}  // namespace

ExternalClientUpdate::Desfecho ExternalClientUpdate::executar(const QDate& inicio, const QDate& fim,
                                                              const QString& empresaClientes,
                                                              const Acompanhamento& acompanhamento)
{
    // Clients written without their registry company would belong to none.
    if (empresaClientes.trimmed().isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Empresa não cadastrada."));
        return Desfecho::Erro;
    }
    // The bounds are inclusive: a one-day period runs from 00:00:00.000 to 23:59:59.999.
    const QVariantList periodo = {QDateTime(inicio, QTime(0, 0)), QDateTime(fim, QTime(23, 59, 59, 999))};
    // Closes the external connection on every way out. It is declared before both try blocks, so
    // their queries are destroyed before the connection they use is closed.
    struct Fechamento {
        ~Fechamento() { ExternalClientDatabase::fechar(); }
    } fechamento;

    int total = 0;
    try {
        QString erro;
        // A failed opening and a failed count end alike, as SemFonte with the configuration
        // message.
        if (!ExternalClientDatabase::abrir(&erro))
            throw ErroExterno(erro);
        QSqlQuery contagem = consultar(kContagem, periodo);
        total = kv::db::nextRow(contagem) ? contagem.value(0).toInt() : 0;
    } catch (const ErroExterno&) {
        MessageService::error(
            legenda(), QStringLiteral("Erro na abertura do arquivo.\rVerifique configuração ODBC/BDE."));
        return Desfecho::SemFonte;
    }
    if (total == 0) {
        MessageService::error(legenda(), QString::fromUtf8("Nenhum cliente foi encontrado para importação."));
        return Desfecho::Vazio;
    }

    try {
        // Declared ahead of everything else in the block, so it outlives the index and the query.
        // On an exception it has already left scope when a handler below shows its box.
        db::Transaction transacao;
        Atualizacao atualizacao(empresaClientes);
        QSqlQuery externos = consultar(kClientesExternos, periodo);
        int feito = 0;
        // The bar ends one step past the clients, and that step is kept for the commit: three
        // clients go from 0/4 to 3/4, and 4/4 comes after the commit.
        if (acompanhamento.progresso)
            acompanhamento.progresso(0, total + 1);
        while (kv::db::nextRow(externos)) {
            // The question appears only when a stop was requested; any answer but Yes goes on with
            // the current client.
            if (acompanhamento.pedidoCancelamento && acompanhamento.pedidoCancelamento() &&
                MessageService::question(legenda(),
                                         QStringLiteral("Deseja realmente cancelar a operação?")) ==
                    MessageButton::Yes) {
                // Rolled back before the box opens, so the transaction does not stay open while
                // the user reads it.
                transacao.rollback();
                MessageService::information(legenda(), QStringLiteral("Processo cancelado."));
                return Desfecho::Cancelado;
            }
            Externo e;
            e.codigo = externos.value(0).toInt();
            e.fantasia = texto(externos, 1);
            e.cadastro = externos.value(2);
            e.razao = texto(externos, 3);
            e.inscricao = texto(externos, 4);
            e.documento = texto(externos, 5);
            e.contato = texto(externos, 7);
            // Accepts a flag delivered as text or as number: "TRUE", 1 and -1 count as true, while
            // null, 0 and "false" do not.
            const QVariant juridica = externos.value(9);
            e.juridica = juridica.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
                         juridica.toInt() != 0;
            atualizacao.cliente(e);
            if (acompanhamento.progresso)
                acompanhamento.progresso(++feito, total + 1);
        }
        transacao.commit();
        if (acompanhamento.progresso)
            acompanhamento.progresso(total + 1, total + 1);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), QStringLiteral("Ocorreu o seguinte erro.\r") + e.message());
        return Desfecho::Erro;
    } catch (const ErroExterno& e) {
        // This handler has to stand before the std::exception one, which would otherwise catch
        // ErroExterno as well.
        MessageService::error(legenda(), QStringLiteral("Ocorreu o seguinte erro.\r") + e.mensagem);
        return Desfecho::Erro;
    } catch (const std::exception& e) {
        MessageService::error(legenda(),
                              QStringLiteral("Ocorreu o seguinte erro.\r") + QString::fromUtf8(e.what()));
        return Desfecho::Erro;
    }
    MessageService::information(legenda(), QString::fromUtf8("Processo concluído."));
    return Desfecho::Concluido;
}

}  // namespace kv::registries
