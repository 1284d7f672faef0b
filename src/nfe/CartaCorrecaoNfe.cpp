/*
 * Loads, writes, sends and stores the correction letters of one invoice, and lays out the latest
 * one as a page. The record nfe.CartaCorrecao is the state the methods share: CarregarHistorico
 * fills it from the table, Novo turns it into the next letter, Enviar hands it to the data module
 * and Gravar inserts it. Mostrar comes first, because Novo counts on from the sequence that the
 * load leaves and proposes the text of the last history line. Documento does not use the record:
 * it reads the stored row again and takes the recipient's name from the options.
 */
#include "nfe/CartaCorrecaoNfe.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/StoredPictures.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "nfe/TdmNfe.h"

#include <QSqlRecord>

#include <algorithm>
#include <stdexcept>

namespace kv::nfe {

namespace {

// Gives 19 characters for a valid date. Novo cuts the history prefix by position, so a format of
// another width means changing its mid(21) too.
const QString kFormatoHistorico = QStringLiteral("dd/MM/yyyy HH:mm:ss");
// The cut is made at the insert, so the record handed to EnviarCCe still carries the whole text.
constexpr int kTextoGuardado = 1000;

// Answers a statement's parameters by name. The name is upper-cased before the search, so the
// map's keys must be in upper case. The lambda holds its own copy of the map, which lets callers
// pass a temporary.
db::ParameterLookup valores(const QVariantMap& m)
{
    return [m](const QString& nome) -> std::optional<QVariant> {
        const auto it = m.constFind(nome.toUpper());
        if (it == m.constEnd())
            return std::nullopt;
        return it.value();
    };
}

// Stops at the first '9' that finds no digit left, and drops digits beyond the mask. With
// "99999-999", "01310100" gives "01310-100" and "01310" gives "01310-".
QString mascara(const QString& digitos, const QString& modelo)
{
    // '9' takes the next digit; anything else is written as it is.
    QString r;
    int i = 0;
    for (const QChar c : modelo) {
        if (c == u'9') {
            if (i >= digitos.size())
                break;
            r += digitos.at(i++);
        } else {
            r += c;
        }
    }
    return r;
}

}  // namespace

QString CartaCorrecaoNfe::Modulo()
{
    return PegarNomeModulo();
}

CartaCorrecaoNfe::CartaCorrecaoNfe(Opcoes opcoes) : o_(std::move(opcoes)) {}

QDateTime CartaCorrecaoNfe::agora() const
{
    return o_.agora ? o_.agora() : QDateTime::currentDateTime();
}

QString CartaCorrecaoNfe::dataHoraEvento() const
{
    // An invalid date, as Mostrar sets for an invoice without letters, shows as an empty box.
    const QDateTime& d = nfe.CartaCorrecao.dhEvento;
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyyHHmmss")) : QString();
}

bool CartaCorrecaoNfe::CarregarHistorico()
{
    TNFeCartaCorrecao& cc = nfe.CartaCorrecao;
    // Cleared so that an invoice without letters does not inherit the previous sequence: Novo
    // would count on from it instead of starting at 1.
    cc.nSeqEvento.clear();
    cc.xCorrecao.clear();
    historico.clear();
    QSqlQuery q = db::executeStatement(
        db::connection(db::kSecondConnection),
        QStringLiteral("select CCE_COD_EVENTO, CCE_SEQ_EVENTO, CCE_CARTA_TEXTO, CCE_ID, CCE_STATUS_DESC_REGISTRO, "
                       "CCE_STATUS_DATA, CCE_DATA_HORA_EVENTO from NOTASAIDA_CCE where CECODEMP = :E and "
                       "CCE_LANCAMENTO = :L order by CCE_COD_EVENTO, CCE_SEQ_EVENTO"),
        valores({{QStringLiteral("E"), o_.empresa}, {QStringLiteral("L"), o_.Lancamento}}));
    bool algum = false;
    // Each row overwrites the record while the history grows by a line. The ascending order is
    // therefore what leaves the latest letter in the record.
    while (db::nextRow(q)) {
        algum = true;
        cc.tpEvento = q.value(0).toString();
        cc.nSeqEvento = q.value(1).toString();
        cc.xCorrecao = q.value(2).toString();
        cc.Id = q.value(3).toString();
        cc.StatusDescricao = q.value(4).toString();
        cc.StatusData = q.value(5).toDateTime();
        cc.dhEvento = q.value(6).toDateTime();
        historico << QStringLiteral("[") + cc.dhEvento.toString(kFormatoHistorico) + QStringLiteral("] ") +
                         cc.xCorrecao;
    }
    // The status fields are not cleared above, so without the test on algum an invoice without
    // letters could show an older status.
    mensagem = algum && !cc.StatusDescricao.trimmed().isEmpty()
                   ? cc.StatusDescricao + QStringLiteral(" em ") + cc.StatusData.toString(kFormatoHistorico)
                   : QString();
    return algum;
}

void CartaCorrecaoNfe::Mostrar()
{
    TNFeCartaCorrecao& cc = nfe.CartaCorrecao;
    cc.cOrgao = o_.cOrgao;
    cc.CNPJCPF = o_.CNPJ_CPF;
    cc.chNFe = o_.chNFe;
    if (!CarregarHistorico()) {
        // With no row to overwrite them, the load leaves these two fields as they were.
        cc.dhEvento = QDateTime();
        cc.Id.clear();
    }
    editando = false;
}

void CartaCorrecaoNfe::montarLote()
{
    // The lot is the invoice key followed directly by the sequence: 1234 and "2" give "12342". Set
    // nSeqEvento before calling this.
    nfe.CartaCorrecao.idLote = (QString::number(o_.Lancamento) + nfe.CartaCorrecao.nSeqEvento).trimmed();
}

void CartaCorrecaoNfe::Novo()
{
    TNFeCartaCorrecao& cc = nfe.CartaCorrecao;
    cc.dhEvento = agora();
    cc.tpEvento = QStringLiteral("110110");
    bool ok = false;
    // An empty or unreadable sequence counts as 0, so the first letter gets "1"; after "2" comes
    // "3".
    const int anterior = cc.nSeqEvento.trimmed().toInt(&ok);
    cc.nSeqEvento = QString::number((ok ? anterior : 0) + 1);
    montarLote();
    // The last history line without its "[dd/mm/yyyy hh:mm:ss] " prefix.
    textoProposto = historico.isEmpty() ? QString() : historico.last().mid(21).trimmed();
    mensagem.clear();
    // Were this left true, Enviar would skip the sending and store a letter the authority has not
    // seen.
    registradaSemGravar = false;
    editando = true;
}

void CartaCorrecaoNfe::AlterarSequencia(const QString& sequencia)
{
    TNFeCartaCorrecao& cc = nfe.CartaCorrecao;
    // The same sequence keeps the event's time and lot. A different one renews both, since the lot
    // contains the sequence.
    if (sequencia.trimmed() == cc.nSeqEvento.trimmed())
        return;
    cc.dhEvento = agora();
    cc.nSeqEvento = sequencia.trimmed();
    montarLote();
}

// Works in two stages, registering and storing, and false can come from either. After a refusal
// erroGravacao is empty and mensagem holds the answer; after a failed insert erroGravacao is
// filled and registradaSemGravar stays true.
bool CartaCorrecaoNfe::Enviar(TdmNfe& dm, const QString& texto)
{
    TNFeCartaCorrecao& cc = nfe.CartaCorrecao;
    TNFeRetorno& r = nfe.Retorno;
    erroGravacao.clear();
    // On a repeated store the texto argument is ignored: the record and nfe.Retorno still hold
    // what was registered, and the row must match that.
    if (!registradaSemGravar) {
        cc.descEvento = QStringLiteral("Carta de Correção");
        QString t = texto;
        // The pair goes first so that it becomes one blank: "a\r\nb" gives "a b", while replacing
        // the single characters first would give two.
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        t.replace(u'\n', u' ');
        t.replace(u'\r', u' ');
        cc.xCorrecao = t;
        const bool registrada = dm.EnviarCCe(nfe);
        // Taken before the result is tested, so that a refusal reaches the message line as well.
        mensagem = r.Mensagem;
        if (!r.DataHoraRecebimento.trimmed().isEmpty())
            mensagem += QStringLiteral(" em ") + r.DataHoraRecebimento;
        if (!registrada)
            return false;
        // Set before the insert is tried, so that an exception in Gravar leaves it true and the
        // next call goes straight to storing.
        registradaSemGravar = true;
    }
    try {
        Gravar();
    } catch (const std::exception& e) {
        erroGravacao = QStringLiteral(" Erro ao tentar gravar tabela de carta de correção: [") +
                       QString::fromUtf8(e.what()) + QStringLiteral("]");
        return false;
    }
    registradaSemGravar = false;
    // Replaces the record with what the table now holds, including the shortened text, and
    // rebuilds the history and the message line from it.
    CarregarHistorico();
    editando = false;
    return true;
}

void CartaCorrecaoNfe::Abortar()
{
    // Puts the last stored letter back into the record, so that the next Novo counts on from the
    // stored sequence and not from the dropped one.
    CarregarHistorico();
    registradaSemGravar = false;
    editando = false;
}

// Takes the letter from the record and the answer from nfe.Retorno, so it belongs after an
// EnviarCCe on the same nfe. A status that is not a number is stored as null, not as 0.
void CartaCorrecaoNfe::Gravar()
{
    const TNFeCartaCorrecao& cc = nfe.CartaCorrecao;
    const TNFeRetorno& r = nfe.Retorno;
    bool ok = false;
    const int status = r.Status.trimmed().toInt(&ok);
    // The keys serve both as column names and as parameter names, so a new column needs only one
    // entry here, in upper case for valores.
    QVariantMap v{
        {QStringLiteral("CECODEMP"), o_.empresa},
        {QStringLiteral("CCE_LANCAMENTO"), o_.Lancamento},
        {QStringLiteral("NFE_ID"), cc.chNFe},
        {QStringLiteral("CCE_ID"), cc.Id},
        {QStringLiteral("CCE_LOTE"), cc.idLote},
        {QStringLiteral("CCE_CODIGO_UF"), cc.cOrgao},
        {QStringLiteral("CCE_DATA_HORA_EVENTO"), cc.dhEvento},
        {QStringLiteral("CCE_COD_EVENTO"), 110110},
        {QStringLiteral("CCE_SEQ_EVENTO"), cc.nSeqEvento.trimmed().toInt()},
        {QStringLiteral("CCE_VERSAO_EVENTO"), cc.verEvento.trimmed().isEmpty() ? QVariant(QMetaType::fromType<int>())
                                                                               : QVariant(cc.verEvento.toInt())},
        {QStringLiteral("CCE_DESC_EVENTO"), cc.descEvento},
        {QStringLiteral("CCE_CARTA_TEXTO"), cc.xCorrecao.left(kTextoGuardado)},
        {QStringLiteral("CCE_RECIBO"), r.Recibo},
        {QStringLiteral("CCE_STATUS_REGISTRO"), ok ? QVariant(status) : QVariant(QMetaType::fromType<int>())},
        {QStringLiteral("CCE_STATUS_DESC_REGISTRO"), r.Mensagem.left(255)},
        {QStringLiteral("CCE_PROTOCOLO"), r.Protocolo},
        {QStringLiteral("CCE_STATUS_DATA"), agora()},
        {QStringLiteral("CCE_XML_ASSINADO"), r.XMLRetorno},
    };
    // Columns and markers come from the same list, so they stay paired: CCE_CARTA_TEXTO lines up
    // with :CCE_CARTA_TEXTO whatever order the map gives.
    QStringList colunas = v.keys();
    QStringList marcas;
    for (const QString& c : colunas)
        marcas << QLatin1Char(':') + c;
    // The insert must run on this object's database to belong to the transaction; an exception
    // leaves before commit is reached.
    db::UnitOfWork work(QString::fromLatin1(db::kSecondConnection));
    db::executeStatement(work.database(),
                         QStringLiteral("insert into NOTASAIDA_CCE (%1) values (%2)")
                             .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                         valores(v));
    work.commit();
}

ui::ReportDocument CartaCorrecaoNfe::Documento() const
{
    // The descending order with "first 1" picks the latest letter. Both joins are inner, so the
    // invoice and company rows must exist too. The coalesce calls matter because one null part
    // would make the whole joined address null.
    QSqlQuery q = db::executeStatement(
        db::connection(),
        QStringLiteral(
            "select first 1 C.NFE_ID, C.CCE_ID, C.CCE_PROTOCOLO, C.CCE_DATA_HORA_EVENTO, C.CCE_CARTA_TEXTO, "
            "N.NF_NUMERO, N.NFE_PROTOCOLO, N.NF_DTAEMISSAO, E.EM_RAZAO, "
            "coalesce(E.EM_ENDERECO, '') || ', ' || coalesce(E.EM_NUMERO, '') || ' ' || coalesce(E.EM_COMPLEMENTO, '') as ENDERECO, "
            "coalesce(E.EM_BAIRRO, '') || ' - ' || coalesce(E.EM_CIDADE, '') || ' / ' || coalesce(E.EM_ESTADO, '') "
            "as CIDADE_UF, E.EM_CEP, E.EM_EMAIL, E.EM_SITE, E.EM_TELEFONE, E.EM_TELEFONE2, E.EM_IMAGEM "
            "from NOTASAIDA_CCE C join NOTASAIDA N on N.CECODEMP = C.CECODEMP and N.NF_REGISTRO = C.CCE_LANCAMENTO "
            "join EMPRESAS E on E.CECODEMP = C.CECODEMP where C.CECODEMP = :E and C.CCE_LANCAMENTO = :L "
            "order by C.CCE_LANCAMENTO desc, C.CCE_COD_EVENTO desc, C.CCE_SEQ_EVENTO desc"),
        valores({{QStringLiteral("E"), o_.empresa}, {QStringLiteral("L"), o_.Lancamento}}));
    if (!db::nextRow(q))
        throw std::runtime_error("a nota não tem carta de correção");
    auto t = [&](const char* nome) { return q.value(QString::fromLatin1(nome)).toString(); };

    ui::ReportDocument d;
    d.title = QStringLiteral("Carta de Correção");
    d.newPage();
    const QString fonte = QStringLiteral("Arial");
    const double esquerda = 150;
    // The cursor down the page. An argument such as y += 40 moves it before the text is drawn, so
    // the order of the calls is the layout: the header lines fall at 200, 250, 290, 330, 370 and
    // 410.
    double y = 200;
    // A JPEG logo is left out of the letter; a bitmap prints.
    const QByteArray logo = q.value(QStringLiteral("EM_IMAGEM")).toByteArray();
    if (pictureFormat(logo) == PictureFormat::Bitmap)
        d.image(QRectF(esquerda, y - 50, 400, 250), pictureFromBytes(logo));
    const double x = esquerda + 450;
    d.text({x, y}, t("EM_RAZAO"), fonte, 12, true);
    d.text({x, y += 50}, t("ENDERECO"), fonte, 9);
    d.text({x, y += 40}, t("CIDADE_UF"), fonte, 9);
    // The hyphen is removed first because the mask would take it for a digit: "01310-100" would
    // print as "01310--10".
    d.text({x, y += 40}, QStringLiteral("CEP: ") + mascara(t("EM_CEP").remove(u'-'), QStringLiteral("99999-999")), fonte, 9);
    d.text({x, y += 40},
           QStringLiteral("Fone: ") + mascara(t("EM_TELEFONE"), QStringLiteral("(9999)9999-9999")) +
               QStringLiteral("  ") + mascara(t("EM_TELEFONE2"), QStringLiteral("(9999)9999-9999")),
           fonte, 9);
    d.text({x, y += 40}, t("EM_EMAIL") + QStringLiteral("  ") + t("EM_SITE"), fonte, 9);
    y += 120;
    d.text({esquerda, y}, QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA"), fonte, 14, true);
    d.line({esquerda, y + 20}, {2330, y + 20});
    y += 100;
    // Holds y by reference, so each call prints one label and value and moves the cursor 50 down
    // for the next.
    auto linha = [&](const QString& rotulo, const QString& valor) {
        d.text({esquerda, y}, rotulo, fonte, 9, true);
        d.text({esquerda + 600, y}, valor, fonte, 9);
        y += 50;
    };
    linha(QStringLiteral("Destinatário:"), o_.Destinatario);
    linha(QStringLiteral("NF-e número:"), t("NF_NUMERO"));
    linha(QStringLiteral("Emissão:"), q.value(QStringLiteral("NF_DTAEMISSAO")).toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    linha(QStringLiteral("Chave de acesso:"), t("NFE_ID"));
    linha(QStringLiteral("Protocolo da NF-e:"), t("NFE_PROTOCOLO"));
    linha(QStringLiteral("Id da carta:"), t("CCE_ID"));
    linha(QStringLiteral("Protocolo da carta:"), t("CCE_PROTOCOLO"));
    linha(QStringLiteral("Data/hora do evento:"),
          q.value(QStringLiteral("CCE_DATA_HORA_EVENTO")).toDateTime().toString(kFormatoHistorico));
    y += 50;
    d.text({esquerda, y}, QStringLiteral("Correção:"), fonte, 10, true);
    y += 60;
    // The text in lines of at most 95 characters, broken at blanks.
    QString resto = t("CCE_CARTA_TEXTO");
    while (!resto.isEmpty()) {
        // A blank at index 95 still leaves a full line of 95 characters. Without a usable blank
        // the cut is a hard one: a word of 200 characters prints as 95, 95 and 10. The cut is thus
        // at least 1, so the rest shrinks on each pass and the loop ends.
        int corte = resto.size() <= 95 ? int(resto.size()) : int(resto.lastIndexOf(u' ', 95));
        if (corte <= 0)
            corte = std::min<int>(95, int(resto.size()));
        d.text({esquerda, y}, resto.left(corte).trimmed(), fonte, 10);
        resto = resto.mid(corte).trimmed();
        y += 50;
    }
    return d;
}

}  // namespace kv::nfe
