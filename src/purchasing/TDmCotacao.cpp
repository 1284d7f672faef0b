/*
 * Holds one purchase quotation in memory, with its participating suppliers and their items, and
 * moves it to and from the database. NovaCotacao or Abrir fills cotacao, the Conferir and Definir
 * methods check typed codes and complete it, and Gravar or Excluir writes it in one unit of work.
 * Removing a participant or item touches memory only: the requisition approvals it held wait in
 * liberacoes until Gravar releases them. Gravar works on a copy and takes it over after the
 * commit, so a refused save leaves the user's data as it was. Refusals are thrown as
 * CotacaoRecusada, often with the field to focus.
 */
#include "purchasing/TDmCotacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/DocumentSequence.h"
#include "common/Formatting.h"
#include "common/RequisitionLookups.h"
#include "db/UnitOfWork.h"
#include "purchasing/CodigosDaEmpresa.h"
#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/LeituraCompras.h"

#include <QSet>

namespace kv::purchasing {

namespace {

// The object that instancia() hands out; not owned here, and null while none is registered.
TDmCotacao* g_cotacao = nullptr;

// Wraps the Decimal itself, so the value is not turned into a double on its way to the statement.
QVariant valorExato(const Decimal& d)
{
    return QVariant::fromValue(d);
}

// Gives a reduced code one form for comparing and searching: "123" and "00123" both become
// "00123". Text that is no number is merely trimmed, so blank input comes back empty and the
// caller can refuse it.
QString reduzidoDaCotacao(const QString& reduzido)
{
    bool ok = false;
    const int n = reduzido.trimmed().toInt(&ok);
    return ok ? QString::number(n).rightJustified(5, QLatin1Char('0')) : reduzido.trimmed();
}

// Tells the database what became of an approval. Within this code, status 2 gives it back and
// passes 0 for quotation, supplier and product, which go through chaveOuNulo; status 3 ties it to
// the three. The requisition and approval keys are passed as they are.
void chamarItensCotado(db::UnitOfWork& work, int status, int coRegistro, int cfcodigo, int prRegistro,
                       int rqRegistro, int iaRegistro)
{
    escrever(work, QStringLiteral("execute procedure SP_ITENSCOTADO(:S, :C, :F, :P, :R, :A)"),
             {{"S", status},
              {"C", chaveOuNulo(coRegistro)},
              {"F", chaveOuNulo(cfcodigo)},
              {"P", chaveOuNulo(prRegistro)},
              {"R", rqRegistro},
              {"A", iaRegistro}});
}

}  // namespace

TDmCotacao::TDmCotacao()
{
    // The first object alive is registered; one created later does not replace it.
    if (!g_cotacao)
        g_cotacao = this;
}

TDmCotacao::~TDmCotacao()
{
    // The test keeps a second, unregistered object from clearing the first one's registration when
    // it is destroyed.
    if (g_cotacao == this)
        g_cotacao = nullptr;
}

TDmCotacao* TDmCotacao::instancia()
{
    return g_cotacao;
}

QDateTime TDmCotacao::ExecutarDataServer()
{
    // The answer is also kept in dataServidor, which NovaCotacao uses again instead of asking the
    // server for each new quotation.
    dataServidor = lerValor(conexaoLeitura(), QStringLiteral("select DATA from SP_DATASERVER")).toDateTime();
    return dataServidor;
}

void TDmCotacao::Fechar()
{
    // dataServidor survives on purpose of reuse; the pending releases do not, since they belong to
    // the quotation being dropped.
    cotacao = CotacaoCompra();
    liberacoes.clear();
    aberto = false;
}

void TDmCotacao::NovaCotacao(int usuario)
{
    // Drops the previous quotation first. CO_REGISTRO and CO_NUMERO keep their initial values,
    // which is how Gravar knows it must draw them.
    Fechar();
    if (!dataServidor.isValid())
        ExecutarDataServer();
    cotacao.CECODEMP = configuracaoEmpresa().CECODEMP;
    cotacao.EM_RAZAO = configuracaoEmpresa().EM_RAZAO;
    cotacao.US_REGISTRO = usuario;
    cotacao.CO_DATA = dataServidor;
    aberto = true;
}

bool TDmCotacao::Abrir(int coRegistro)
{
    // Closing before the read means that an unknown key leaves an empty, closed quotation and not
    // the previous one.
    Fechar();
    const QSqlDatabase db = conexaoLeitura();
    // The company is joined strictly, so a quotation whose company is missing is not found. Buyer
    // and operation use left joins because a quotation may lack them.
    const QVariantMap h = lerLinha(
        db,
        QStringLiteral("select C.*, E.EM_RAZAO, B.CO_CODIGO, B.CO_DESCRICAO, O.OE_CODIGO, O.OE_DESCRICAO "
                       "from COTACAO C join EMPRESAS E on E.CECODEMP = C.CECODEMP "
                       "left join COMPRADORES B on B.CO_REGISTRO = C.CO_COMPRADOR "
                       "left join OPENTRADA O on O.OE_REGISTRO = C.OE_REGISTRO where C.CO_REGISTRO = :C"),
        {{"C", coRegistro}});
    if (h.isEmpty())
        return false;
    CotacaoCompra& c = cotacao;
    c.CO_REGISTRO = coRegistro;
    c.CO_NUMERO = inteiro(h.value("CO_NUMERO"));
    c.CECODEMP = texto(h.value("CECODEMP"));
    c.EM_RAZAO = texto(h.value("EM_RAZAO"));
    c.US_REGISTRO = inteiro(h.value("US_REGISTRO"));
    c.OE_REGISTRO = inteiro(h.value("OE_REGISTRO"));
    c.OE_CODIGO = texto(h.value("OE_CODIGO"));
    c.OE_DESCRICAO = texto(h.value("OE_DESCRICAO"));
    c.CO_DATA = h.value("CO_DATA").toDateTime();
    c.CO_DTVALIDADE = h.value("CO_DTVALIDADE").toDateTime();
    c.CO_OBS = h.value("CO_OBS").toString();
    c.CO_COMPRADOR = inteiro(h.value("CO_COMPRADOR"));
    // A quotation without a buyer shows a blank code; without the null test it would be formatted
    // as a number. Code 7 becomes "0007".
    c.CO_CODIGO = h.value("CO_CODIGO").isNull() ? QString() : StrZero(inteiro(h.value("CO_CODIGO")), 4);
    c.CO_DESCRICAO = texto(h.value("CO_DESCRICAO"));
    // Participants come in supplier order and not in the order they were entered. Payment terms
    // and contact are optional, hence the left joins.
    for (const QVariantMap& l :
         lerLinhas(db,
                   QStringLiteral(
                       "select P.*, F.FO_RAZAO, F.FO_FANTASIA, F.FO_REDUZIDO, G.FO_CODIGO, G.FO_DESCRICAO, "
                       "K.FC_NOME from PARTCOTACAO P join FORNECEDORES F on F.CFCODIGO = P.CFCODIGO "
                       "left join FORMAPAGTO G on G.FO_REGISTRO = P.FO_REGISTRO "
                       "left join FORCONTATOS K on K.CFCODIGO = P.CFCODIGO and K.FC_REGISTRO = "
                       "P.FC_REGISTRO where P.CO_REGISTRO = :C order by P.CFCODIGO"),
                   {{"C", coRegistro}})) {
        ParticipanteCotacao p;
        p.CFCODIGO = inteiro(l.value("CFCODIGO"));
        p.FO_REDUZIDO = texto(l.value("FO_REDUZIDO"));
        p.FO_FANTASIA = texto(l.value("FO_FANTASIA"));
        p.FO_RAZAO = texto(l.value("FO_RAZAO"));
        p.PC_TPFRETE = texto(l.value("PC_TPFRETE"));
        p.PC_DESTFRETE = texto(l.value("PC_DESTFRETE"));
        p.PC_VLRFRETE = decimal(l.value("PC_VLRFRETE"));
        p.PC_ENCFINANC = decimal(l.value("PC_ENCFINANC"));
        p.FO_REGISTRO = inteiro(l.value("FO_REGISTRO"));
        p.FO_CODIGO = texto(l.value("FO_CODIGO"));
        p.FO_DESCRICAO = texto(l.value("FO_DESCRICAO"));
        p.FC_REGISTRO = inteiro(l.value("FC_REGISTRO"));
        p.FC_NOME = texto(l.value("FC_NOME"));
        p.PC_DTVALIDADE = l.value("PC_DTVALIDADE").toDateTime();
        // One query per participant, matched by quotation and supplier. The code column is set by
        // configuration and read under the fixed alias CHAVE.
        for (const QVariantMap& i :
             lerLinhas(db,
                       QStringLiteral(
                           "select I.*, P.PR_DESCRICAO, P.PR_UNDVENDA, P.PR_TIPO, P.%1 as CHAVE, R.RQ_NUMERO "
                           "from ITENSCOTACAO I join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                           "left join REQUISICAO R on R.RQ_REGISTRO = I.RQ_REGISTRO "
                           "where I.CO_REGISTRO = :C and I.CFCODIGO = :F order by I.CO_ITEM")
                           .arg(colunaCodigoCompras()),
                       {{"C", coRegistro}, {"F", p.CFCODIGO}})) {
            ItemCotacao it;
            it.CO_ITEM = inteiro(i.value("CO_ITEM"));
            it.PR_REGISTRO = inteiro(i.value("PR_REGISTRO"));
            it.IT_ITEM = inteiro(i.value("IT_ITEM"));
            it.RQ_REGISTRO = inteiro(i.value("RQ_REGISTRO"));
            it.IA_REGISTRO = inteiro(i.value("IA_REGISTRO"));
            it.RQ_NUMERO = inteiro(i.value("RQ_NUMERO"));
            it.IT_QTDE = decimal(i.value("IT_QTDE"));
            it.IT_VLRUNIT = decimal(i.value("IT_VLRUNIT"));
            it.IT_ALIQ = decimal(i.value("IT_ALIQ"));
            it.IT_VLRDESC = decimal(i.value("IT_VLRDESC"));
            it.IT_TOTALITEM = decimal(i.value("IT_TOTALITEM"));
            it.IT_OBS = i.value("IT_OBS").toString();
            it.IT_APLICPRD = texto(i.value("IT_APLICPRD"));
            it.PR_TIPO = texto(i.value("PR_TIPO"));
            it.PR_DESCRICAO = texto(i.value("PR_DESCRICAO"));
            it.PR_UNDVENDA = texto(i.value("PR_UNDVENDA"));
            it.CHAVE = texto(i.value("CHAVE"));
            p.itens.push_back(it);
        }
        // The participant is added after its items are complete, because push_back stores a copy.
        c.participantes.push_back(p);
    }
    // Set last, so an error during the reads leaves the quotation marked as closed.
    aberto = true;
    return true;
}

// An empty text means that editing is allowed. A quotation not yet stored cannot have an order, so
// no query is made for it. Order 42 is shown as "000042".
QString TDmCotacao::RecusaEdicao() const
{
    if (cotacao.novo())
        return {};
    const TPedidoDaCotacao pedido =
        UltimoPedidoDaCotacao(configuracaoEmpresa().CECODEMP, cotacao.CO_REGISTRO);
    if (!pedido.Existe)
        return {};
    return QString::fromUtf8("A cotação foi usada no pedido: ") + StrZero(pedido.Pedido, 6) +
           QStringLiteral(".\n") + QString::fromUtf8("Não pode ser alterada.");
}

// The order of the checks decides which message the user sees first. They also write to cotacao:
// keys and descriptions are looked up again from the typed codes, so what Gravar stores matches
// the codes shown.
void TDmCotacao::ConferirCabecalho()
{
    if (!cotacao.CO_DATA.isValid())
        throw CotacaoRecusada(QStringLiteral("A Data solicitada deve ser informada!"),
                              QStringLiteral("CO_DATA"));
    ConferirOperacao();
    ConferirComprador();
    ConferirEmpresa();
}

void TDmCotacao::ConferirOperacao()
{
    CotacaoCompra& c = cotacao;
    // Key and description are cleared before the search, so neither a blank nor a refused code can
    // keep the previous operation's key. Blank is accepted, as the operation is optional.
    c.OE_REGISTRO = 0;
    c.OE_DESCRICAO.clear();
    if (c.OE_CODIGO.trimmed().isEmpty())
        return;
    c.OE_CODIGO = codigoQuatroDigitos(c.OE_CODIGO.trimmed());
    const std::optional<CodigoEncontrado> o =
        OperacaoEntradaDaEmpresa(c.OE_CODIGO, configuracaoEmpresa().CECODEMP);
    if (!o)
        throw CotacaoRecusada(QString::fromUtf8("A operação informada é inválida!"),
                              QStringLiteral("OE_CODIGO"));
    c.OE_REGISTRO = o->registro;
    c.OE_DESCRICAO = o->descricao;
}

void TDmCotacao::ConferirComprador()
{
    CotacaoCompra& c = cotacao;
    // The buyer is required. A blank code is refused before anything is changed.
    if (c.CO_CODIGO.trimmed().isEmpty())
        throw CotacaoRecusada(QStringLiteral("O Comprador deve ser informada!"), QStringLiteral("CO_CODIGO"));
    const std::optional<CodigoEncontrado> b = CompradorDaEmpresa(c.CO_CODIGO, configuracaoEmpresa().CECODEMP);
    // An unknown code loses its key and description, but the typed code stays for the user to
    // correct.
    if (!b) {
        c.CO_COMPRADOR = 0;
        c.CO_DESCRICAO.clear();
        throw CotacaoRecusada(QStringLiteral("O Comprador informado é inválida!"),
                              QStringLiteral("CO_CODIGO"));
    }
    c.CO_CODIGO = b->codigo;
    c.CO_COMPRADOR = b->registro;
    c.CO_DESCRICAO = b->descricao;
}

void TDmCotacao::ConferirEmpresa()
{
    CotacaoCompra& c = cotacao;
    if (c.CECODEMP.trimmed().isEmpty())
        throw CotacaoRecusada(QStringLiteral("A Empresa deve ser informada!"), QStringLiteral("CECODEMP"));
    const std::optional<CodigoEncontrado> e = EmpresaCadastrada(c.CECODEMP);
    // Here the typed code is cleared along with the name, unlike the buyer's.
    if (!e) {
        c.CECODEMP.clear();
        c.EM_RAZAO.clear();
        throw CotacaoRecusada(QStringLiteral("A Empresa informada é inválida!"), QStringLiteral("CECODEMP"));
    }
    // The code found replaces the one typed, so the quotation holds it as registered.
    c.CECODEMP = e->codigo;
    c.EM_RAZAO = e->descricao;
}

int TDmCotacao::NovoParticipante()
{
    // The limit comes from the company's configuration; a missing entry reads as 0. The first
    // participant is accepted whatever the limit. With a limit of 3, the call that finds 3
    // participants is refused; with 0, the second one is.
    const int limite = configuracaoEmpresa().codigos.value(QStringLiteral("CO_PARTCOTACAO")).toInt();
    const int n = int(cotacao.participantes.size());
    if (n >= 1 && n >= limite)
        throw CotacaoRecusada(QString::fromUtf8("A Cotação só permite ") + QString::number(limite) +
                              QStringLiteral(" participantes!!! "));
    // The new participant is empty until DefinirFornecedor fills it. The index returned is its
    // position and shifts when an earlier participant is removed.
    cotacao.participantes.emplace_back();
    return n;
}

// The participant is changed after all the checks have passed, so a refused code leaves its former
// supplier in place. An index out of range does nothing.
void TDmCotacao::DefinirFornecedor(int indice, const QString& foReduzido, int modelo)
{
    std::vector<ParticipanteCotacao>& ps = cotacao.participantes;
    if (indice < 0 || indice >= int(ps.size()))
        return;
    const QString reduzido = reduzidoDaCotacao(foReduzido);
    if (reduzido.isEmpty())
        throw CotacaoRecusada(QStringLiteral("O Fornecedor deve ser informado!"),
                              QStringLiteral("FO_REDUZIDO"));
    // Both sides are compared in the padded form, so "12" is recognised as the "00012" already
    // there. The participant's own row is skipped, which lets its code be entered again.
    for (int k = 0; k < int(ps.size()); ++k)
        if (k != indice && reduzidoDaCotacao(ps[size_t(k)].FO_REDUZIDO) == reduzido)
            throw CotacaoRecusada(QString::fromUtf8("Fornecedor já existente nesta cotação!!!"),
                                  QStringLiteral("FO_REDUZIDO"));
    // Reduced codes are searched within the company that EM_FORNECEDORCOD points to, which may
    // differ from the current one. The lowest CFCODIGO comes first if there are duplicates.
    const QVariantMap f = lerLinha(
        conexaoLeitura(),
        QStringLiteral(
            "select F.CFCODIGO, F.FO_RAZAO, F.FO_FANTASIA, F.FO_REGISTRO, G.FO_CODIGO, G.FO_DESCRICAO "
            "from FORNECEDORES F left join FORMAPAGTO G on G.FO_REGISTRO = F.FO_REGISTRO "
            "where F.FO_REDUZIDO = cast(:R as varchar(20)) and F.CECODEMP = :E order by F.CFCODIGO"),
        {{"R", reduzido}, {"E", EmpresaDoRegistro(configuracaoEmpresa().EM_FORNECEDORCOD)}});
    // A supplier with neither a legal nor a trade name is refused like one not found; either name
    // is enough.
    if (f.isEmpty() || (texto(f.value("FO_RAZAO")).isEmpty() && texto(f.value("FO_FANTASIA")).isEmpty()))
        throw CotacaoRecusada(QStringLiteral("O Fornecedor informado é inválida!"),
                              QStringLiteral("FO_REDUZIDO"));
    ParticipanteCotacao& p = ps[size_t(indice)];
    // Must be read before the next line overwrites CFCODIGO, as it decides whether items are
    // copied below.
    const bool novo = p.CFCODIGO == 0;
    p.CFCODIGO = inteiro(f.value("CFCODIGO"));
    p.FO_REDUZIDO = reduzido;
    p.FO_RAZAO = texto(f.value("FO_RAZAO"));
    p.FO_FANTASIA = texto(f.value("FO_FANTASIA"));
    // A supplier without default payment terms leaves the participant's present ones untouched.
    if (inteiro(f.value("FO_REGISTRO")) != 0) {
        p.FO_REGISTRO = inteiro(f.value("FO_REGISTRO"));
        p.FO_CODIGO = texto(f.value("FO_CODIGO"));
        p.FO_DESCRICAO = texto(f.value("FO_DESCRICAO"));
    }
    // A first-time participant without items receives those of the model participant, so both
    // quote the same products, quantities and approvals. Price, rate and discount start at zero
    // because they are the supplier's own, and Calcular then brings the total into line. Changing
    // the supplier later copies nothing, and a model out of range or equal to the participant is
    // ignored.
    if (novo && p.itens.empty() && modelo >= 0 && modelo < int(ps.size()) && modelo != indice)
        for (const ItemCotacao& m : ps[size_t(modelo)].itens) {
            ItemCotacao i = m;
            i.IT_VLRUNIT = Decimal();
            i.IT_ALIQ = Decimal();
            i.IT_VLRDESC = Decimal();
            i.Calcular();
            p.itens.push_back(i);
        }
}

bool TDmCotacao::UsadaEmPedido() const
{
    // The query returns no valid value when no order refers to the quotation. One not yet stored
    // answers false without a query.
    return !cotacao.novo() &&
           lerValor(conexaoLeitura(), QStringLiteral("select first 1 1 from ORDCOMPRA where CO_COTACAO = :C"),
                    {{"C", cotacao.CO_REGISTRO}})
               .isValid();
}

void TDmCotacao::RemoverParticipante(int indice)
{
    std::vector<ParticipanteCotacao>& ps = cotacao.participantes;
    if (indice < 0 || indice >= int(ps.size()))
        return;
    // Tested before anything is changed, so a refusal leaves the participant and the pending
    // releases as they were.
    if (UsadaEmPedido())
        throw CotacaoRecusada(QString::fromUtf8("Já existe um pedido para esta cotação!!!"));
    // Items typed without a requisition have no approval to give back. The others are noted before
    // the erase, while their keys can still be read.
    for (const ItemCotacao& i : ps[size_t(indice)].itens)
        if (i.RQ_REGISTRO != 0)
            liberacoes << qMakePair(i.RQ_REGISTRO, i.IA_REGISTRO);
    ps.erase(ps.begin() + indice);
}

void TDmCotacao::RemoverItem(int participante, int coItem)
{
    if (participante < 0 || participante >= int(cotacao.participantes.size()))
        return;
    std::vector<ItemCotacao>& itens = cotacao.participantes[size_t(participante)].itens;
    // CO_ITEM is looked for within this participant; the same number in another participant is not
    // touched.
    for (auto it = itens.begin(); it != itens.end(); ++it)
        if (it->CO_ITEM == coItem) {
            if (it->RQ_REGISTRO != 0)
                liberacoes << qMakePair(it->RQ_REGISTRO, it->IA_REGISTRO);
            itens.erase(it);
            // The loop must end here: the erase has invalidated its iterator.
            return;
        }
}

void TDmCotacao::Gravar()
{
    ConferirCabecalho();
    // The checks stay outside the step passed on, which must be able to run again from the start.
    // gravarUmaVez allows this by leaving cotacao and liberacoes alone until its commit.
    GravarRepetindoEmConflito([this] { gravarUmaVez(); });
}

void TDmCotacao::gravarUmaVez()
{
    // Keys, numbers and totals are set on this copy. If an attempt fails, cotacao is still new,
    // and the next attempt draws its key again.
    CotacaoCompra c = cotacao;
    const bool novo = c.novo();
    db::UnitOfWork work;
    QSet<QPair<int, int>> antes;  // the approvals the stored quotation held
    if (novo) {
        // A number typed by the user is refused if it is taken, while 0 means that one is to be
        // drawn below. The check covers new quotations only.
        if (c.CO_NUMERO != 0 &&
            lerNaUnidade(work, QStringLiteral("select first 1 1 from COTACAO where CO_NUMERO = :N"),
                         {{"N", c.CO_NUMERO}})
                .isValid())
            throw CotacaoRecusada(QString::fromUtf8("Cotação já existente com esse Número!!!"),
                                  QStringLiteral("CO_NUMERO"));
        c.CO_REGISTRO =
            inteiro(lerNaUnidade(work, QStringLiteral("select REGISTRO from SP_GENERATOR_COTACAO")));
        // The loop draws until a number is free: if the series gives 41 and 41 exists, the next
        // one is tried.
        if (c.CO_NUMERO == 0) {
            // One series over every company's quotations.
            const DocumentSequence numeros(
                QStringLiteral("COTACAO"),
                DocumentNumberSource{QStringLiteral("COTACAO"), QStringLiteral("CO_NUMERO"), {}, {}});
            // A number typed on an earlier quotation is skipped.
            do
                c.CO_NUMERO = int(numeros.next(work, QString()));
            while (lerNaUnidade(work, QStringLiteral("select first 1 1 from COTACAO where CO_NUMERO = :N"),
                                {{"N", c.CO_NUMERO}})
                       .isValid());
        }
    } else {
        // Must be read before the delete below, which removes the record of the approvals held so
        // far.
        for (const QVariantMap& l :
             lerLinhas(work.database(),
                       QStringLiteral("select distinct RQ_REGISTRO, IA_REGISTRO from ITENSCOTACAO "
                                      "where CO_REGISTRO = :C and RQ_REGISTRO is not null"),
                       {{"C", c.CO_REGISTRO}}))
            antes.insert(qMakePair(inteiro(l.value("RQ_REGISTRO")), inteiro(l.value("IA_REGISTRO"))));
    }
    const QVariantMap cabecalho{{"CO_REGISTRO", c.CO_REGISTRO},
                                {"CO_NUMERO", c.CO_NUMERO},
                                {"CECODEMP", c.CECODEMP},
                                {"US_REGISTRO", chaveOuNulo(c.US_REGISTRO)},
                                {"OE_REGISTRO", chaveOuNulo(c.OE_REGISTRO)},
                                {"CO_DATA", c.CO_DATA},
                                {"CO_OBS", c.CO_OBS},
                                {"CO_COMPRADOR", chaveOuNulo(c.CO_COMPRADOR)}};
    // The header is updated in place, so the quotation keeps its key; participants and items are
    // deleted and inserted afresh.
    if (novo)
        inserirLinha(work, QStringLiteral("COTACAO"), cabecalho);
    else
        atualizarLinha(work, QStringLiteral("COTACAO"), QStringLiteral("CO_REGISTRO"), cabecalho);
    // Participants go with their items: a participant given another
    // supplier takes its items along.
    const QVariantMap chave{{"C", c.CO_REGISTRO}};
    // Items go before participants because they refer to them by quotation and supplier.
    escrever(work, QStringLiteral("delete from ITENSCOTACAO where CO_REGISTRO = :C"), chave);
    escrever(work, QStringLiteral("delete from PARTCOTACAO where CO_REGISTRO = :C"), chave);
    QSet<QPair<int, int>> agora;
    // Taken by reference, so the totals calculated below stay in the copy that becomes cotacao.
    for (ParticipanteCotacao& p : c.participantes) {
        inserirLinha(work, QStringLiteral("PARTCOTACAO"),
                     {{"CO_REGISTRO", c.CO_REGISTRO},
                      {"CFCODIGO", p.CFCODIGO},
                      {"PC_TPFRETE", p.PC_TPFRETE},
                      {"PC_DESTFRETE", p.PC_DESTFRETE},
                      {"PC_VLRFRETE", valorExato(p.PC_VLRFRETE)},
                      {"PC_ENCFINANC", valorExato(p.PC_ENCFINANC)},
                      {"FO_REGISTRO", chaveOuNulo(p.FO_REGISTRO)},
                      {"FC_REGISTRO", chaveOuNulo(p.FC_REGISTRO)},
                      {"PC_DTVALIDADE", p.PC_DTVALIDADE}});
        for (ItemCotacao& i : p.itens) {
            // Recalculated just before the insert, so the stored total fits the quantity, price,
            // rate and discount stored with it.
            i.Calcular();
            inserirLinha(work, QStringLiteral("ITENSCOTACAO"),
                         {{"CO_REGISTRO", c.CO_REGISTRO},
                          {"CFCODIGO", p.CFCODIGO},
                          {"PR_REGISTRO", i.PR_REGISTRO},
                          {"CO_ITEM", i.CO_ITEM},
                          {"IT_ITEM", chaveOuNulo(i.IT_ITEM)},
                          {"RQ_REGISTRO", chaveOuNulo(i.RQ_REGISTRO)},
                          {"IA_REGISTRO", chaveOuNulo(i.IA_REGISTRO)},
                          {"IT_QTDE", valorExato(i.IT_QTDE)},
                          {"IT_VLRUNIT", valorExato(i.IT_VLRUNIT)},
                          {"IT_ALIQ", valorExato(i.IT_ALIQ)},
                          {"IT_VLRDESC", valorExato(i.IT_VLRDESC)},
                          {"IT_OBS", i.IT_OBS},
                          {"IT_APLICPRD", i.IT_APLICPRD},
                          {"IT_TOTALITEM", valorExato(i.IT_TOTALITEM)}});
            // A set, since several participants usually quote the same approval.
            if (i.RQ_REGISTRO != 0)
                agora.insert(qMakePair(i.RQ_REGISTRO, i.IA_REGISTRO));
        }
    }
    // Released: what was taken out or held before, and no participant holds now.
    QSet<QPair<int, int>> soltas = antes;
    // Example: the stored quotation held A and B, B was taken out of one participant and C was
    // added. If another participant still has B, nothing is released; if none has, B alone is. The
    // set also keeps an approval found in both sources from being released twice.
    for (const QPair<int, int>& l : liberacoes)
        soltas.insert(l);
    for (const QPair<int, int>& l : soltas)
        if (!agora.contains(l))
            chamarItensCotado(work, 2, 0, 0, 0, l.first, l.second);
    // Runs after the releases and once per item with a requisition, so an approval quoted by three
    // suppliers is reported three times, each with its own supplier.
    for (const ParticipanteCotacao& p : c.participantes)
        for (const ItemCotacao& i : p.itens)
            if (i.RQ_REGISTRO != 0)
                chamarItensCotado(work, 3, c.CO_REGISTRO, p.CFCODIGO, i.PR_REGISTRO, i.RQ_REGISTRO,
                                  i.IA_REGISTRO);
    work.commit();
    // Reached after the commit alone. Clearing the releases earlier would lose them if the save
    // failed.
    cotacao = c;
    liberacoes.clear();
}

void TDmCotacao::Excluir()
{
    // A closed or never stored quotation has no rows to delete; the call then returns without
    // closing it.
    if (!aberto || cotacao.novo())
        return;
    db::UnitOfWork work;
    const QVariantMap chave{{"C", cotacao.CO_REGISTRO}};
    // Asked inside the same unit of work as the deletes, and before any approval is given back.
    if (lerNaUnidade(work, QStringLiteral("select first 1 1 from ORDCOMPRA where CO_COTACAO = :C"), chave)
            .isValid())
        throw CotacaoRecusada(QString::fromUtf8("Já existe um pedido para esta cotação!!!"));
    // Collected before the items are deleted. The distinct gives one release per approval, however
    // many participants quoted it.
    QList<QPair<int, int>> aprovacoes;
    for (const QVariantMap& l :
         lerLinhas(work.database(),
                   QStringLiteral("select distinct RQ_REGISTRO, IA_REGISTRO from ITENSCOTACAO "
                                  "where CO_REGISTRO = :C and RQ_REGISTRO is not null"),
                   chave))
        aprovacoes << qMakePair(inteiro(l.value("RQ_REGISTRO")), inteiro(l.value("IA_REGISTRO")));
    for (const QPair<int, int>& a : aprovacoes)
        chamarItensCotado(work, 2, 0, 0, 0, a.first, a.second);
    // From the dependent rows up to the header: items, participants, then the quotation.
    escrever(work, QStringLiteral("delete from ITENSCOTACAO where CO_REGISTRO = :C"), chave);
    escrever(work, QStringLiteral("delete from PARTCOTACAO where CO_REGISTRO = :C"), chave);
    escrever(work, QStringLiteral("delete from COTACAO where CO_REGISTRO = :C"), chave);
    work.commit();
    // Memory is cleared once the deletion is committed; after a refusal the quotation is still
    // open.
    Fechar();
}

}  // namespace kv::purchasing
