/*
 * Imports clients and suppliers from a Paradox table, updating a party whose document is already
 * known and inserting it otherwise. importar validates the input, walks the table and passes each
 * row to an Importacao, which keeps the document indexes and the seller map for the whole run.
 * Each row is committed on its own, so a failing row is recorded and the rest continue. Messages
 * to the user are shown by importar, which hands the counts and failures back to its caller.
 */
#include "registries/ParticipantFileImport.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/NextKeys.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "db/Transaction.h"
#include "platform/MessageService.h"
#include "platform/ParadoxTable.h"
#include "registries/BoundStatement.h"
#include "registries/PartyDocuments.h"
#include "registries/StandardClientAddress.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QVariantMap>

#include <exception>

namespace kv::registries {

namespace {

// Reads trimmed text from the table's current row by column name. It keeps a reference and copies
// nothing, so it must not outlive the table, and moving the table changes what it returns.
class LinhaImportada {
public:
    explicit LinhaImportada(const paradox::ParadoxTable& t) : t_(t) {}
    QString operator()(const char* campo) const { return t_.text(QString::fromLatin1(campo)).trimmed(); }
    QVariant data() const
    {
        const QVariant v = t_.value(QStringLiteral("CFcad"));
        return v.isNull() ? QVariant() : v;
    }

private:
    const paradox::ParadoxTable& t_;
};

// Builds the address values from whichever set of file columns the caller names, so one function
// serves the billing, delivery and main addresses.
QVariantMap endereco(const LinhaImportada& l, const char* rua, const char* numero, const char* bairro,
                     const char* cep, const char* cidade, const char* estado)
{
    // Complement, phone and e-mail become empty texts, not nulls.
    const QString vazio = QStringLiteral("");
    return {{QStringLiteral("ENDERECO"), l(rua)},   {QStringLiteral("NUMERO"), l(numero)},
            {QStringLiteral("COMPLEMENTO"), vazio}, {QStringLiteral("BAIRRO"), l(bairro)},
            {QStringLiteral("CIDADE"), l(cidade)},  {QStringLiteral("ESTADO"), l(estado)},
            {QStringLiteral("CEP"), l(cep)},        {QStringLiteral("TELEFONE"), vazio},
            {QStringLiteral("EMAIL"), vazio}};
}

// Holds what one run needs across rows: the destination company, the index of known documents for
// clients and for suppliers, and the sellers by code. Everything is loaded in the constructor, so
// a database error there comes before any row is written.
class Importacao {
public:
    Importacao(const QString& destino, const QString& atual)
        : destino_(destino),
          clientes_(db::connection(), QStringLiteral("CLIENTES"), QStringLiteral("CL"), destino),
          fornecedores_(db::connection(), QStringLiteral("FORNECEDORES"), QStringLiteral("FO"), destino)
    {
        // Sellers come from the current company, although the parties are written to the
        // destination company.
        QSqlQuery q = executarComValores(
            QStringLiteral("select VE_CODIGO, VE_REGISTRO from VENDEDORES\nwhere CECODEMP = :empresa"),
            {{QStringLiteral("empresa"), atual}});
        while (kv::db::nextRow(q))
            if (!q.value(0).isNull() && !vendedores_.contains(q.value(0).toInt()))
                vendedores_.insert(q.value(0).toInt(), q.value(1).toInt());
    }

    // Imports one row: works out the document, its kind and the seller, writes the party in a
    // transaction of its own, then updates the counts and the index. Errors go to the caller,
    // which records them against the row.
    void linha(const LinhaImportada& l, ParticipantFileImport::Resultado& r)
    {
        const QString bruto = l("CFcnpj");
        Dados d;
        d.documento = normalizarDocumento(bruto);
        d.pessoa = ParticipantFileImport::pessoa(bruto);
        d.reduzido = ParticipantFileImport::reduzido(bruto);
        bool numero = false;
        // A code that is not a number, or that no seller has, leaves the seller null; the row is
        // still imported.
        const int codigoVendedor = l("CFcvc").toInt(&numero);
        if (numero && vendedores_.contains(codigoVendedor))
            d.vendedor = vendedores_.value(codigoVendedor);

        db::Transaction transacao;
        // Text starting with C marks a client; any other value, blank included, makes the row a
        // supplier.
        if (l("CFcfc").startsWith(QLatin1Char('C'))) {
            const int chave = cliente(l, d);
            // The count and the index change only after the commit, so a row that fails leaves no
            // trace in either. Otherwise a later row with the same document could be matched to a
            // key that was never stored.
            transacao.commit();
            (d.existente ? r.clientesAlterados : r.clientesIncluidos)++;
            registrar(clientes_, d, chave);
        } else {
            const int chave = fornecedor(l, d);
            transacao.commit();
            (d.existente ? r.fornecedoresAlterados : r.fornecedoresIncluidos)++;
            registrar(fornecedores_, d, chave);
        }
    }

private:
    // Values worked out once per row and shared by the steps. existente is set by cliente or
    // fornecedor and read afterwards to choose the counter.
    struct Dados {
        QString documento;
        bool pessoa = false;
        QString reduzido;
        QVariant vendedor;
        bool existente = false;
    };

    // Adds the written party to the index, so a second row with the same document in the file
    // updates that party instead of inserting it again.
    static void registrar(IndiceDocumentos& indice, const Dados& d, int chave)
    {
        if (d.pessoa)
            indice.registrarCpf(d.documento, chave);
        else
            indice.registrarCnpj(d.documento, chave);
    }

    // The columns both kinds of party take from the row, under their prefix.
    static QVariantMap comuns(const LinhaImportada& l, const Dados& d, const QString& p)
    {
        // Joins the prefix and the column name: "cl" and "_razao" give "cl_razao".
        const auto c = [&p](const char* nome) { return p + QLatin1String(nome); };
        QVariantMap v = {
            {c("_razao"), l("CFrso")},         {c("_fantasia"), l("CFcno")}, {c("_endereco"), l("CFedr")},
            {c("_bairro"), l("CFbai")},        {c("_cep"), l("CFcep")},      {c("_cidade"), l("CFcid")},
            {c("_est"), l("CFest")},           {c("_tel1"), l("CFtel1")},    {c("_tel2"), l("CFtel2")},
            {c("_fax"), l("CFfax")},           {c("_insc"), l("CFins")},     {c("_numero"), l("CFnum")},
            {c("_complemento"), l("CFcompl")}, {c("_datacad"), l.data()}};
        // Both document columns are always supplied, one of them null, so an updated party does
        // not keep a document of the other kind.
        v.insert(c("_cnpj"), d.pessoa ? QVariant() : QVariant(d.documento));
        v.insert(c("_cpf"), d.pessoa ? QVariant(d.documento) : QVariant());
        return v;
    }

    // Writes the client row first, since its key is needed for the three addresses, and then links
    // those addresses to it. Returns the key and sets d.existente; the caller commits.
    int cliente(const LinhaImportada& l, Dados& d)
    {
        QVariantMap v = comuns(l, d, QStringLiteral("cl"));
        v.insert(QStringLiteral("cl_email_new"), l("CFmail"));
        v.insert(QStringLiteral("cl_tipo"), d.pessoa ? QStringLiteral("2") : QStringLiteral("1"));
        // With no seller found the column is left out of the values, not set to null.
        if (!d.vendedor.isNull())
            v.insert(QStringLiteral("ve_registro"), d.vendedor);
        // The index answers 0 for an unknown document, which is why 0 means a new client here.
        int chave = clientes_.procurar(d.documento);
        d.existente = chave != 0;
        if (d.existente) {
            // An update carries no company, short name or status; those are given only to a new
            // client.
            v.insert(QStringLiteral("cfcodigo"), chave);
            gravarLinha(QStringLiteral("clientes"), v, QStringLiteral("cfcodigo"));
        } else {
            db::StoredProcedure gerador(QStringLiteral("SP_GENERATOR_CLIENTES"));
            // A new client's key comes from a stored procedure, unlike a supplier's, which
            // ProximoCodigo provides.
            chave = gerador.execute().value(QStringLiteral("REGISTRO")).toInt();
            v.insert(QStringLiteral("cfcodigo"), chave);
            v.insert(QStringLiteral("cecodemp"), destino_);
            v.insert(QStringLiteral("cl_reduzido"), d.reduzido);
            v.insert(QStringLiteral("cl_status"), QStringLiteral("A"));
            gravarLinha(QStringLiteral("clientes"), v);
        }
        const QSqlDatabase db = db::connection();
        // Each address is saved from its own file columns: the billing set ends in c, the delivery
        // set in e, and invoicing uses the main address. The returned keys feed the update below,
        // where coalesce keeps a link the client already has: with cb_registro at 12 and a new key
        // of 30, it stays 12.
        const int cobranca = StandardClientAddress::gravar(
            db, chave, TipoEnderecoCliente::Cobranca,
            endereco(l, "CFedrc", "CFnumc", "CFbaic", "CFcepc", "CFcidc", "CFestc"));
        const int entrega = StandardClientAddress::gravar(
            db, chave, TipoEnderecoCliente::Entrega,
            endereco(l, "CFedre", "CFnume", "CFbaie", "CFcepe", "CFcide", "CFeste"));
        const int faturamento =
            StandardClientAddress::gravar(db, chave, TipoEnderecoCliente::Faturamento,
                                          endereco(l, "CFedr", "CFnum", "CFbai", "CFcep", "CFcid", "CFest"));
        // A client that names no address of a kind is given its standard one.
        executarComValores(
            QStringLiteral(
                "update clientes set cb_registro = coalesce(cb_registro, :cb), "
                "cg_registro = coalesce(cg_registro, :cg), cf_registro = coalesce(cf_registro, :cf) "
                "where cfcodigo = :cfcodigo"),
            {{QStringLiteral("cb"), cobranca},
             {QStringLiteral("cg"), entrega},
             {QStringLiteral("cf"), faturamento},
             {QStringLiteral("cfcodigo"), chave}});
        return chave;
    }

    // Follows the same find, then update or insert path as cliente, but writes no separate
    // addresses and no seller. The person and company marks are letters here, F and J, where
    // clients use 2 and 1.
    int fornecedor(const LinhaImportada& l, Dados& d)
    {
        QVariantMap v = comuns(l, d, QStringLiteral("fo"));
        v.insert(QStringLiteral("fo_email"), l("CFmail"));
        v.insert(QStringLiteral("fo_tipo"), d.pessoa ? QStringLiteral("F") : QStringLiteral("J"));
        int chave = fornecedores_.procurar(d.documento);
        d.existente = chave != 0;
        if (d.existente) {
            v.insert(QStringLiteral("cfcodigo"), chave);
            gravarLinha(QStringLiteral("fornecedores"), v, QStringLiteral("cfcodigo"));
        } else {
            chave = ProximoCodigo(QStringLiteral("Fornecedores"), QStringLiteral("Cfcodigo"));
            v.insert(QStringLiteral("cfcodigo"), chave);
            v.insert(QStringLiteral("cecodemp"), destino_);
            v.insert(QStringLiteral("fo_reduzido"), d.reduzido);
            v.insert(QStringLiteral("fo_status"), QStringLiteral("A"));
            gravarLinha(QStringLiteral("fornecedores"), v);
        }
        return chave;
    }

    QString destino_;
    IndiceDocumentos clientes_;
    IndiceDocumentos fornecedores_;
    QHash<int, int> vendedores_;  // VE_CODIGO -> VE_REGISTRO
};

}  // namespace

bool ParticipantFileImport::pessoa(const QString& bruto)
{
    return documentoDePessoa(bruto);
}

QString ParticipantFileImport::reduzido(const QString& bruto)
{
    return reduzidoDoDocumento(bruto);
}

// Returns the counts and failures when the table was read to its end, even if some rows failed.
// Returns none when the file or company is rejected, the user stops, or an error ends the run.
// None does not mean that nothing was written, because rows committed before a stop or an error
// stay.
std::optional<ParticipantFileImport::Resultado> ParticipantFileImport::importar(const QString& arquivo,
                                                                                const QString& empresaDestino,
                                                                                const QString& empresaAtual,
                                                                                const Progresso& progresso,
                                                                                const Parar& parar)
{
    const QString legenda = PegarNomeModulo();
    // The folder is the table's location and the file name its name; the
    // file is found without regard to case, as on the suite's own machines.
    const QFileInfo info(arquivo.trimmed());
    paradox::ParadoxTable tabela(info.absolutePath(), info.fileName());
    if (arquivo.trimmed().isEmpty() || !tabela.exists()) {
        MessageService::warning(legenda, QString::fromUtf8("Arquivo inválido."));
        return std::nullopt;
    }
    // Rows written without their registry company would belong to none.
    if (empresaDestino.trimmed().isEmpty()) {
        MessageService::error(legenda, QString::fromUtf8("Empresa não cadastrada."));
        return std::nullopt;
    }
    Resultado r;
    try {
        tabela.open();
        Importacao importacao(empresaDestino, empresaAtual);
        // One more than the row count, so progress does not reach the total inside the loop: with
        // 10 rows the last call is 10 of 11.
        const int total = tabela.recordCount() + 1;
        if (progresso)
            progresso(0, total);
        for (tabela.first(); !tabela.eof(); tabela.next()) {
            // Asked between rows, so a stop never interrupts a row halfway. It ends the run
            // without a message.
            if (parar && parar()) {
                tabela.close();
                return std::nullopt;
            }
            // Counted before the import, so failed rows are included and the value doubles as the
            // row number, from 1, in the failure text.
            ++r.linhas;
            const LinhaImportada l(tabela);
            // A failure caught here costs only this row; the loop goes on to the next.
            try {
                importacao.linha(l, r);
            } catch (const std::exception& e) {
                // The pointer form of dynamic_cast yields null for other exception types instead
                // of throwing, which selects what() for them.
                const QString motivo = dynamic_cast<const db::DatabaseError*>(&e)
                                           ? static_cast<const db::DatabaseError&>(e).message()
                                           : QString::fromUtf8(e.what());
                // The three texts go in through a single arg call, which replaces them in one
                // pass, so a percent sign followed by a digit in a name is not taken for a
                // placeholder.
                r.falhas << QStringLiteral("Linha %1 (%2 %3): %4")
                                .arg(r.linhas)
                                .arg(l("CFcnpj"), l("CFrso"), motivo);
            }
            if (progresso)
                progresso(r.linhas, total);
        }
        tabela.close();
    } catch (const paradox::ParadoxError& e) {
        // Reached by errors outside a row's own import, such as opening the table or loading the
        // indexes; these end the whole run.
        MessageService::error(legenda, e.message());
        return std::nullopt;
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda, e.message());
        return std::nullopt;
    }
    if (r.falhas.isEmpty()) {
        MessageService::information(legenda, QString::fromUtf8("Operação concluida."));
    } else {
        // arg applies to the heading alone, and the failures are joined on afterwards, so their
        // text is never scanned for placeholders. Each failure takes a line of its own.
        MessageService::warning(legenda,
                                QString::fromUtf8("Operação concluida.\r%1 registro(s) não importado(s):\r")
                                        .arg(r.falhas.size()) +
                                    r.falhas.join(QLatin1Char('\r')));
    }
    return r;
}

}  // namespace kv::registries
