/*
 * Turns a postal code or a typed street into one address of the CEP table. Both search functions
 * clear the last result, put their statement and parameters on the shared query and hand over to
 * buscar(), which runs it, settles on one row, copies it into the public fields and closes the
 * query. The caller may read those fields only after a true answer, as a failed search leaves them
 * cleared.
 */
#include "common/BuscaEndereco.h"

#include "common/CepDatabase.h"
#include "db/DataSet.h"

namespace kv {

namespace {

// texto is what the typed street may begin with, tipo the value then compared with CEP_TP_LOGRAD.
struct Prefixo {
    const char* texto;
    const char* tipo;
};

// Tested in this order: the longer spellings before the shorter ones they begin with.
const Prefixo kPrefixos[] = {
    {"AV.", "AV"},  {"AVENIDA", "AV"},  {"AV", "AV"},    {"RUA", "RUA"},     {"R.", "RUA"},
    {"R", "RUA"},   {"ALAMEDA", "AL"},  {"AL", "AL"},    {"TRAVESSA", "TV"}, {"TV.", "TV"},
    {"TV", "TV"},   {"ESQUINA", "ESQ"}, {"ESQ.", "ESQ"}, {"ESQ", "ESQ"},     {"QUADRA", "QR"},
    {"QUA.", "QR"}, {"QUA", "QR"},      {"QR.", "QR"},   {"QR", "QR"},
};

// A static inside the function is built on first use, so a default may be installed however early
// the program does it.
BuscaEndereco::Escolha& padrao()
{
    static BuscaEndereco::Escolha escolha;
    return escolha;
}

}  // namespace

// The default choice is copied here: a later setEscolhaPadrao reaches only objects built after it.
BuscaEndereco::BuscaEndereco() : query_(std::make_unique<db::DataSet>()), escolha_(padrao())
{
    query_->setConnectionName(kCepConnection);
}

void BuscaEndereco::setEscolhaPadrao(Escolha escolha)
{
    padrao() = std::move(escolha);
}

const BuscaEndereco::Escolha& BuscaEndereco::escolhaPadrao()
{
    return padrao();
}

BuscaEndereco::~BuscaEndereco() = default;

void BuscaEndereco::setConnectionName(const QString& name)
{
    query_->close();
    query_->setConnectionName(name);
}

// The first match wins: "Av. Paulista" meets "AV." and gives AV and "Paulista". Were "AV" tried
// first, the street would keep the point, as ". Paulista".
TipoLogradouro SepararTipoLogradouro(const QString& logradouro)
{
    for (const Prefixo& p : kPrefixos) {
        const QString prefixo = QString::fromLatin1(p.texto);
        if (logradouro.startsWith(prefixo, Qt::CaseInsensitive))
            return {QString::fromLatin1(p.tipo), logradouro.mid(prefixo.size()).trimmed()};
    }
    return {QString(), logradouro};
}

bool BuscaEndereco::buscar()
{
    // Closes the query on each way out, an exception included, so the row must be copied before
    // returning.
    struct CloseQuery {
        db::DataSet& q;
        ~CloseQuery() { q.close(); }
    } closeQuery{*query_};
    query_->open();
    bool taken = false;
    // One row is taken without asking. Several need escolha_, which leaves the chosen row current;
    // without it, or with no row, the search fails.
    if (query_->recordCount() == 1)
        taken = true;
    else if (query_->recordCount() > 1 && escolha_)
        taken = escolha_(*query_);
    if (!taken)
        return false;
    Logradouro = query_->value("CEP_TP_LOGRAD").toString() + " " + query_->value("CEP_RUA").toString();
    Cidade = query_->value("CEP_CIDADE").toString();
    Estado = query_->value("CEP_ESTADO").toString();
    Bairro = query_->value("CEP_BAIRRO").toString();
    Cep = query_->value("CEP_NUMERO").toString();
    // The register stays at the 0 set by limpar() when the state is blank, no states were given or
    // none matches. The states data set is opened on demand and left open.
    if (!Estado.trimmed().isEmpty() && estados_) {
        if (!estados_->isOpen())
            estados_->open();
        db::LocateOptions options;
        options.caseInsensitive = true;
        if (estados_->locate("UF_UF", Estado, options))
            RegistroEstado = estados_->value("UF_REGISTRO").toInt();
    }
    return true;
}

static void limpar(BuscaEndereco& e)
{
    e.Logradouro.clear();
    e.Bairro.clear();
    e.Cidade.clear();
    e.Estado.clear();
    e.Cep.clear();
    e.RegistroEstado = 0;
}

bool BuscarCep(BuscaEndereco& endereco, const QString& cep)
{
    limpar(endereco);
    QString codigo = cep;
    // "01310-100" becomes "01310100", 8 characters, and is searched by equality; "01310" has 5 and
    // matches inside the codes.
    const int hifen = codigo.indexOf('-');
    if (hifen >= 0)
        codigo.remove(hifen, 1);
    db::DataSet& q = endereco.query();
    q.close();
    q.clearParams();
    if (codigo.size() == 8) {
        q.setSql("SELECT * FROM CEP WHERE CEP_NUMERO = :CEP ORDER BY CEP_NUMERO");
        q.setParam("CEP", codigo);
    } else {
        q.setSql("SELECT * FROM CEP WHERE CEP_NUMERO CONTAINING :CEP ORDER BY CEP_NUMERO");
        q.setParam("CEP", codigo);
    }
    return endereco.buscar();
}

bool BuscarCepPorLogradouro(BuscaEndereco& endereco, const QString& logradouro, const QString& uf)
{
    limpar(endereco);
    const TipoLogradouro partes = SepararTipoLogradouro(logradouro);
    db::DataSet& q = endereco.query();
    q.close();
    q.clearParams();
    // The optional conditions and their parameters hang on the same two tests, which must stay in
    // step so that each parameter has its place in the statement.
    QString sql = "SELECT * FROM CEP WHERE UPPER(CEP_RUA) CONTAINING UPPER(:RUA)";
    if (!uf.trimmed().isEmpty())
        sql += " AND CEP_ESTADO = :UF";
    if (!partes.tipo.isEmpty())
        sql += " AND CEP_TP_LOGRAD = :TIPO";
    q.setSql(sql + " ORDER BY CEP_NUMERO");
    q.setParam("RUA", partes.rua);
    if (!uf.trimmed().isEmpty())
        q.setParam("UF", uf);
    if (!partes.tipo.isEmpty())
        q.setParam("TIPO", partes.tipo);
    return endereco.buscar();
}

}  // namespace kv
