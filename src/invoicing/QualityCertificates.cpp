/*
 * Creates, checks, stores, loads and prints the quality certificates tied to the items of sales
 * invoices. Reads go through small helpers that turn a query into maps keyed by upper-case column
 * name, and those maps are what the header, the form lookups and the printout work on. A
 * certificate starts with a proposed number and no key; saving checks it, gives it a key and
 * writes the header and its lines in one unit of work. A loaded certificate carries its key in the
 * header, and that key alone makes the next save an update instead of an insert. Printing reads
 * the stored rows again, so unsaved changes do not appear on paper.
 */
#include "invoicing/QualityCertificates.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"
#include "users/TConfigModulos.h"

#include <QDateTime>
#include <QImage>
#include <QSqlQuery>

namespace kv::invoicing {

namespace {

// Picks the connection at each call, so the same helpers serve inside and outside a transaction.
// Within a unit of work they must use its connection: otherwise the number check in gravar would
// not see that transaction's work, and the writes would fall outside its commit.
QString conexao()
{
    if (db::UnitOfWork* work = db::UnitOfWork::current())
        return work->connectionName();
    return db::kMainConnection;
}

// The lambda holds its own copy of the map, so the lookup stays usable after the caller's
// temporary is gone. Names match in any case, and a name the map lacks gives nullopt, which is
// different from a parameter present with a null value.
db::ParameterLookup valores(const QVariantMap& p)
{
    return [p](const QString& name) -> std::optional<QVariant> {
        for (auto it = p.constBegin(); it != p.constEnd(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return *it;
        return std::nullopt;
    };
}

// Reads the whole result into memory, so callers hold no open cursor while they go on to write or
// run other queries.
QList<QVariantMap> linhas(const QString& sql, const QVariantMap& p = {})
{
    db::DataSet q(sql);
    q.setConnectionName(conexao());
    for (auto it = p.constBegin(); it != p.constEnd(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    QList<QVariantMap> rows;
    const QStringList nomes = q.fieldNames();
    for (q.first(); !q.eof(); q.next()) {
        QVariantMap r;
        // Upper-case keys let callers look a column up by one spelling, since QVariantMap compares
        // keys by exact case. A null column stays in the map as an invalid QVariant: toInt() then
        // gives 0 and toString() an empty text, while isNull() still tells it from a real 0.
        for (int i = 0; i < nomes.size(); ++i)
            r.insert(nomes.at(i).toUpper(), q.field(i).isNull() ? QVariant() : q.field(i).value());
        rows << r;
    }
    return rows;
}

// No row gives an empty map, which callers test with isEmpty() or read through to default values.
// An aggregate such as max() or count() gives a row even when nothing matches, so there the value
// has to be looked at, not the map.
QVariantMap linha(const QString& sql, const QVariantMap& p = {})
{
    const QList<QVariantMap> r = linhas(sql, p);
    return r.isEmpty() ? QVariantMap() : r.first();
}

void escrever(const QString& sql, const QVariantMap& p)
{
    db::executeStatement(db::connection(conexao()), sql, valores(p));
}

// The columns a save writes, besides the key. Each name serves both as column and as parameter
// name, in the insert and in the update, so a column added here is stored by both; it must then
// also be filled in the header, or null is written.
const QStringList kColunas{
    QStringLiteral("CECODEMP"),     QStringLiteral("ANO"),          QStringLiteral("NUMERO"),
    QStringLiteral("DATA_CERTIFICADO"), QStringLiteral("NF_REGISTRO"), QStringLiteral("NF_NUMERO"),
    QStringLiteral("CFCODIGO"),     QStringLiteral("DATA_SAIDA"),   QStringLiteral("IT_NUMERO"),
    QStringLiteral("IT_PRODUTO"),   QStringLiteral("PR_REGISTRO"),  QStringLiteral("IT_DESCRICAO"),
    QStringLiteral("QTD_SAIDA"),    QStringLiteral("UND_SAIDA"),    QStringLiteral("LOTE"),
    QStringLiteral("CAIXA"),        QStringLiteral("NF_ENTRADA"),   QStringLiteral("DATA_ENTRADA"),
    QStringLiteral("QTD_ENTRADA"),  QStringLiteral("UND_ENTRADA"),  QStringLiteral("SITUACAO"),
    QStringLiteral("OBS1"),         QStringLiteral("OBS2"),         QStringLiteral("USUARIO"),
};

// Text made of blanks counts as empty, but a number 0 does not, since its text is "0". That keeps
// SITUACAO 0 a real value when a header is saved.
bool vazio(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }

}  // namespace

// Leaves CQ_REGISTRO out, which is how gravar knows the certificate is new. The number is a
// proposal and reserves nothing: two forms opened together can show the same one, and the check
// inside gravar refuses the second to be saved.
QualityCertificate QualityCertificates::novo(const QDateTime& agora)
{
    QualityCertificate c;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    c.header.insert(QStringLiteral("USUARIO"), int(users::configModulos().Usuario));
    c.header.insert(QStringLiteral("DATA_CERTIFICADO"), agora);
    c.header.insert(QStringLiteral("ANO"), agora.date().year());
    c.header.insert(QStringLiteral("SITUACAO"), 0);
    c.header.insert(QStringLiteral("CECODEMP"), empresa);
    c.header.insert(QStringLiteral("NUMERO"), proximoNumero(agora.date().year(), empresa));
    return c;
}

// Takes the highest number of the year in the company and adds 1, so 41 leads to 42 and gaps left
// by deletions below the highest are not filled. In a year with no certificates max() is null,
// reads as 0, and the first number is 1.
int QualityCertificates::proximoNumero(int ano, const QString& empresa)
{
    const QVariantMap r = linha(QStringLiteral("select max(NUMERO) as N from CERTIFICADOS_QUALIDADE where ANO = :A "
                                               "and CECODEMP = :E"),
                                {{QStringLiteral("A"), ano}, {QStringLiteral("E"), empresa}});
    return r.value(QStringLiteral("N")).toInt() + 1;
}

// Answers the message to show, or nullopt when the number is free. The certificate's own key is
// left out of the count, so saving it again under its present number passes; a new one comes with
// key 0.
std::optional<QString> QualityCertificates::verificarNumero(int ano, const QVariant& numero, int chave)
{
    if (vazio(numero))
        return QStringLiteral("Informar o número do certificado.");
    const QVariantMap r = linha(QStringLiteral("select count(*) as N from CERTIFICADOS_QUALIDADE where ANO = :A and "
                                               "NUMERO = :N and CQ_REGISTRO <> :K"),
                                {{QStringLiteral("A"), ano},
                                 {QStringLiteral("N"), numero.toInt()},
                                 {QStringLiteral("K"), chave}});
    if (r.value(QStringLiteral("N")).toInt() > 0)
        return QStringLiteral("O número do certificado informado já existe.");
    return std::nullopt;
}

// Several invoices can match the number, and the ordering makes the answer the one with the lowest
// key. The inner join means an invoice without its client row is not found either.
std::optional<QVariantMap> QualityCertificates::notaDeVenda(int nfNumero)
{
    const QVariantMap r = linha(
        QStringLiteral("select first 1 n.NF_REGISTRO, n.NF_NUMERO, n.CECODEMP, n.CFCODIGO, n.NF_DTAEMISSAO, c.CL_RAZAO "
                       "from NOTASAIDA n join CLIENTES c on c.CFCODIGO = n.CFCODIGO where n.NF_NUMERO = :N and "
                       "n.CECODEMP = :E and n.NF_TIPO_CLI_FOR = 'C' order by n.NF_REGISTRO"),
        {{QStringLiteral("N"), nfNumero}, {QStringLiteral("E"), configuracaoEmpresa().CECODEMP}});
    if (r.isEmpty())
        return std::nullopt;
    return r;
}

// The key already names one invoice, but the company and client conditions stay, so a search
// result from another company or a supplier's invoice is turned down just as a typed number is.
std::optional<QVariantMap> QualityCertificates::notaDeVendaPorRegistro(int nfRegistro)
{
    const QVariantMap r =
        linha(QStringLiteral(
                  "select n.NF_REGISTRO, n.NF_NUMERO, n.CECODEMP, n.CFCODIGO, n.NF_DTAEMISSAO, c.CL_RAZAO "
                  "from NOTASAIDA n join CLIENTES c on c.CFCODIGO = n.CFCODIGO where n.NF_REGISTRO = :R and "
                  "n.CECODEMP = :E and n.NF_TIPO_CLI_FOR = 'C'"),
              {{QStringLiteral("R"), nfRegistro}, {QStringLiteral("E"), configuracaoEmpresa().CECODEMP}});
    if (r.isEmpty())
        return std::nullopt;
    return r;
}

QVariantMap QualityCertificates::itemDaNotaPorNumero(int nfRegistro, int itNumero)
{
    return linha(
        QStringLiteral("select IT_NUMERO, IT_PRODUTO, PR_REGISTRO, IT_DESCRICAO, IT_UNIDADE, IT_QUANTIDADE "
                       "from NOTASAIDAITENS where NF_REGISTRO = :R and IT_NUMERO = :I"),
        {{QStringLiteral("R"), nfRegistro}, {QStringLiteral("I"), itNumero}});
}

// An unknown user passes through as an empty map, an invalid value and then an empty text, so no
// separate test is needed.
QString QualityCertificates::nomeUsuario(int usRegistro)
{
    return linha(QStringLiteral("select US_NOME from USUARIOS where US_REGISTRO = :U"),
                 {{QStringLiteral("U"), usRegistro}})
        .value(QStringLiteral("US_NOME"))
        .toString()
        .trimmed();
}

// The code is trimmed before the comparison. When the product is on items 2 and 5, item 2 is the
// answer; itemDaNotaPorNumero reaches the other.
QVariantMap QualityCertificates::itemDaNota(int nfRegistro, const QString& produto)
{
    return linha(QStringLiteral("select first 1 IT_NUMERO, IT_PRODUTO, PR_REGISTRO, IT_DESCRICAO, IT_UNIDADE, "
                                "IT_QUANTIDADE from NOTASAIDAITENS where NF_REGISTRO = :R and IT_PRODUTO = :P "
                                "order by IT_NUMERO"),
                 {{QStringLiteral("R"), nfRegistro}, {QStringLiteral("P"), produto.trimmed()}});
}

// Latest means the highest CQ_REGISTRO, not the newest date: with certificates 12 and 30 for the
// product, the lines of 30 come back, found values included. If that one yields no lines the list
// is empty, and earlier certificates are not tried.
QList<CertificateLine> QualityCertificates::especificacoesDoProduto(int prRegistro)
{
    QList<CertificateLine> l;
    // A product key of 0 or less means no product, so the database is not asked.
    if (prRegistro <= 0)
        return l;
    const QList<QVariantMap> rows = linhas(
        QStringLiteral("select i.DESCRICAO, i.SITUACAO_ITEM from VW_CERTIFICADOS_Q_ITENS i where i.CQ_REGISTRO = "
                       "(select max(CQ_REGISTRO) from CERTIFICADOS_QUALIDADE where PR_REGISTRO = :P) order by i.ITEM"),
        {{QStringLiteral("P"), prRegistro}});
    for (const QVariantMap& r : rows)
        l << CertificateLine{r.value(QStringLiteral("DESCRICAO")).toString(),
                             r.value(QStringLiteral("SITUACAO_ITEM")).toString()};
    return l;
}

std::optional<QString> QualityCertificates::adicionarLinha(QList<CertificateLine>& l, const CertificateLine& nova)
{
    // Blank lines count towards the limit as well. With eight lines the ninth is accepted; with
    // nine the list is left as it was and the message returned. The printout has its own limit of
    // nine in its select, so the two must change together.
    if (l.size() >= kMaxLinhas)
        return QStringLiteral("Limite de itens é 9.");
    l << nova;
    return std::nullopt;
}

// Looks at the certificate alone, without the database, so a form can call it at any time. One
// line with a description is enough; a line with just a found value does not count.
std::optional<QString> QualityCertificates::verificar(const QualityCertificate& c)
{
    if (vazio(c.header.value(QStringLiteral("NUMERO"))))
        return QStringLiteral("É necessário informar número do certificado.");
    for (const CertificateLine& l : c.linhas)
        if (!l.descricao.trimmed().isEmpty())
            return std::nullopt;
    return QStringLiteral("É necessário especificar pelo menos 1 item.");
}

int QualityCertificates::gravar(const QualityCertificate& c)
{
    // Runs before the unit of work opens, so an incomplete certificate is refused without starting
    // a transaction.
    if (const auto erro = verificar(c))
        throw CertificateRefused(*erro);
    // From here conexao() answers this unit's connection, which puts the number check, the new key
    // and the writes below in the same transaction. A refusal or database error thrown on the way
    // leaves before commit() is reached.
    db::UnitOfWork work;
    // A header without CQ_REGISTRO gives 0 here, and so an insert.
    int chave = c.header.value(QStringLiteral("CQ_REGISTRO")).toInt();
    const bool novo = chave <= 0;
    // The number may have been taken since it was typed: checked again here.
    if (const auto erro = verificarNumero(c.header.value(QStringLiteral("ANO")).toInt(),
                                          c.header.value(QStringLiteral("NUMERO")), chave))
        throw CertificateRefused(*erro);
    // The key is drawn after both checks, so a refused save does not use one up.
    if (novo)
        chave = linha(QStringLiteral("select REGISTRO from SP_GENERATOR_CERTIFICADO"))
                    .value(QStringLiteral("REGISTRO"))
                    .toInt();
    QVariantMap p;
    // Blank texts are stored as null, and so is a column the header lacks. An update therefore
    // needs the full header, as carregar gives it: a column dropped from it would be cleared in
    // the table.
    for (const QString& col : kColunas)
        p.insert(col, vazio(c.header.value(col)) ? QVariant() : c.header.value(col));
    p.insert(QStringLiteral("CQ_REGISTRO"), chave);
    if (novo) {
        // The joins give "CECODEMP, ANO, ..." and "CECODEMP, :ANO, ..."; the colon before %2
        // supplies the one missing on the first parameter.
        escrever(QStringLiteral("insert into CERTIFICADOS_QUALIDADE (CQ_REGISTRO, %1) values (:CQ_REGISTRO, :%2)")
                     .arg(kColunas.join(QStringLiteral(", ")), kColunas.join(QStringLiteral(", :"))),
                 p);
    } else {
        QStringList sets;
        // arg() fills both places of %1, so ANO becomes "ANO = :ANO".
        for (const QString& col : kColunas)
            sets << QStringLiteral("%1 = :%1").arg(col);
        escrever(QStringLiteral("update CERTIFICADOS_QUALIDADE set %1 where CQ_REGISTRO = :CQ_REGISTRO")
                     .arg(sets.join(QStringLiteral(", "))),
                 p);
        // The lines are replaced as a whole instead of compared with the stored ones: lines the
        // user removed disappear, and numbering can restart at 1 without meeting old numbers.
        escrever(QStringLiteral("delete from CERTIFICADOS_QUALIDADE_ITEM where CQ_REGISTRO = :K"),
                 {{QStringLiteral("K"), chave}});
    }
    // Advances just for lines that are kept: descriptions A, blank, B are stored as items 1 and 2.
    int item = 0;
    for (const CertificateLine& l : c.linhas) {
        if (l.descricao.trimmed().isEmpty())
            continue;  // blank lines are not numbered nor kept
        escrever(QStringLiteral("insert into CERTIFICADOS_QUALIDADE_ITEM (CQ_REGISTRO, ITEM, DESCRICAO, SITUACAO_ITEM) "
                                "values (:K, :I, :D, :S)"),
                 {{QStringLiteral("K"), chave},
                  {QStringLiteral("I"), ++item},
                  {QStringLiteral("D"), l.descricao},
                  {QStringLiteral("S"), l.situacao}});
    }
    work.commit();
    return chave;
}

// The header takes every column of the row, CQ_REGISTRO among them, so it can be handed back to
// gravar as an update. An unknown key raises no error: it gives an empty header and no lines.
QualityCertificate QualityCertificates::carregar(int chave)
{
    QualityCertificate c;
    c.header = linha(QStringLiteral("select * from CERTIFICADOS_QUALIDADE where CQ_REGISTRO = :K"),
                     {{QStringLiteral("K"), chave}});
    for (const QVariantMap& r :
         linhas(QStringLiteral("select DESCRICAO, SITUACAO_ITEM from CERTIFICADOS_QUALIDADE_ITEM where CQ_REGISTRO = "
                               ":K order by ITEM"),
                {{QStringLiteral("K"), chave}}))
        c.linhas << CertificateLine{r.value(QStringLiteral("DESCRICAO")).toString(),
                                    r.value(QStringLiteral("SITUACAO_ITEM")).toString()};
    return c;
}

void QualityCertificates::excluir(int chave)
{
    db::UnitOfWork work;
    // Lines go before their certificate, so there is no moment at which lines exist without the
    // row they belong to.
    escrever(QStringLiteral("delete from CERTIFICADOS_QUALIDADE_ITEM where CQ_REGISTRO = :K"),
             {{QStringLiteral("K"), chave}});
    escrever(QStringLiteral("delete from CERTIFICADOS_QUALIDADE where CQ_REGISTRO = :K"), {{QStringLiteral("K"), chave}});
    work.commit();
}

// Number 42 of 2024 prints as "000042/2024". Padding does not cut, so a number of seven digits is
// printed whole.
QString QualityCertificates::numeroImpresso(const QVariantMap& h)
{
    return h.value(QStringLiteral("NUMERO")).toString().rightJustified(6, QLatin1Char('0')) + "/" +
           h.value(QStringLiteral("ANO")).toString();
}

ui::ReportDocument QualityCertificates::imprimir(int chave)
{
    // A key of 0 or less skips the query and ends in the same refusal as a key that is not found.
    const QVariantMap v = chave > 0 ? linha(QStringLiteral("select * from VW_CERTIFICADOS_Q where CQ_REGISTRO = :K"),
                                            {{QStringLiteral("K"), chave}})
                                    : QVariantMap();
    if (v.isEmpty())
        throw CertificateRefused(QStringLiteral("Não existem certificados para impressão."));
    const QList<QVariantMap> itens =
        linhas(QStringLiteral("select first 9 ITEM, DESCRICAO, SITUACAO_ITEM from CERTIFICADOS_QUALIDADE_ITEM where "
                              "CQ_REGISTRO = :K order by ITEM"),
               {{QStringLiteral("K"), chave}});
    QImage assinatura;
    {
        // Read through a data set of its own because the picture loader takes a db::Field, which
        // the row maps do not keep. Without a user row the image stays null and the signature is
        // left off.
        db::DataSet u(QStringLiteral("select US_ASSINATURA from USUARIOS where US_REGISTRO = :U"));
        u.setConnectionName(conexao());
        u.setParam(QStringLiteral("U"), v.value(QStringLiteral("US_REGISTRO_USUARIO")));
        u.open();
        if (!u.eof()) {
            const db::Field f = u.field(0);
            CarregarImagemBlob(&f, assinatura);
        }
    }
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (...) {
        logo = QImage();  // a logo that cannot be read is left out
    }
    // Null or missing columns print as empty text, so the labels need no tests of their own.
    auto t = [&v](const char* c) { return v.value(QLatin1String(c)).toString().trimmed(); };
    auto d = [&v](const char* c) {
        const QVariant x = v.value(QLatin1String(c));
        return x.isNull() ? QString() : x.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    };
    // A null quantity prints as nothing, not as 0. Others pass through a text with four decimals,
    // 2.5 as "2.5000", so the Decimal is built from a rounded value and not from the binary tail
    // of the double.
    auto q = [&v](const char* c, const QString& mascara) {
        const QVariant x = v.value(QLatin1String(c));
        return x.isNull() ? QString() : ui::formatNumber(Decimal::fromString(QString::number(x.toDouble(), 'f', 4)), mascara);
    };
    using ui::ReportItem;
    // The height holds two copies of 1650 each; both constants must change together.
    ui::ReportBand pagina(3300);
    // -1 matches no box. Without it a null result would read as 0 and mark the certificate as
    // approved without restriction.
    const int situacao = v.value(QStringLiteral("SITUACAO")).isNull() ? -1 : v.value(QStringLiteral("SITUACAO")).toInt();
    for (int via = 0; via < 2; ++via) {
        // Positions below are relative to y, which is 0 for the first copy and 1650 for the
        // second.
        const double y = via * 1650;
        QList<ReportItem>& it = pagina.items;
        if (!logo.isNull())
            it << ReportItem::image(QRectF(120, y, 360, 200), logo);
        it << ReportItem::label(600, y + 80, QStringLiteral("Certificado de Conformidade")).size(14).setBold()
           << ReportItem::label(1900, y + 80, numeroImpresso(v)).size(12).setBold()
           << ReportItem::label(120, y + 260, QStringLiteral("Cliente: ") + t("RAZAO"))
           << ReportItem::label(1300, y + 260, QStringLiteral("Lote: ") + t("LOTE"))
           << ReportItem::label(1800, y + 260, QStringLiteral("Caixa: ") + t("CAIXA"))
           << ReportItem::label(120, y + 310, QStringLiteral("Peça: ") + t("IT_DESCRICAO"))
           << ReportItem::label(1300, y + 310, QStringLiteral("Código: ") + t("IT_PRODUTO"))
           << ReportItem::label(120, y + 360,
                                QStringLiteral("Nota Fiscal de Entrada: ") + t("NF_ENTRADA") + QStringLiteral("   Data: ") +
                                    d("DATA_ENTRADA") + QStringLiteral("   Qtde: ") +
                                    q("QTD_ENTRADA", QStringLiteral("#,###,##0.000")) + " " + t("UND_ENTRADA"))
           << ReportItem::label(120, y + 410,
                                QStringLiteral("Nota Fiscal de Saída: ") + t("NF_NUMERO") + QStringLiteral("   Data: ") +
                                    d("DATA_SAIDA") + QStringLiteral("   Qtde: ") +
                                    q("QTD_SAIDA", via == 0 ? QStringLiteral("#,###,##0.000")
                                                            : QStringLiteral("###,###,##0.000")) +
                                    " " + t("UND_SAIDA"))
           << ReportItem::rect(QRectF(110, y + 440, 2260, 50))
           << ReportItem::label(130, y + 478, QStringLiteral("Item")).setBold()
           << ReportItem::label(300, y + 478, QStringLiteral("Especificação")).setBold()
           << ReportItem::label(1600, y + 478, QStringLiteral("Encontrado")).setBold();
        for (int i = 0; i < itens.size(); ++i) {
            // The first line falls at y + 530 and the ninth at y + 890, above the verdict boxes at
            // y + 960. More lines would need those boxes moved down.
            const double yl = y + 530 + i * 45;
            it << ReportItem::label(130, yl, itens[i].value(QStringLiteral("ITEM")).toString())
               << ReportItem::label(300, yl, itens[i].value(QStringLiteral("DESCRICAO")).toString())
               << ReportItem::label(1600, yl, itens[i].value(QStringLiteral("SITUACAO_ITEM")).toString());
        }
        // The order gives SITUACAO its meaning: 0, 1 and 2 are positions in this list, so
        // reordering it would change what stored certificates print.
        const QStringList veredictos{QStringLiteral("Aprovado sem restrição"), QStringLiteral("Aprovado condicional"),
                                     QStringLiteral("Reprovado")};
        for (int i = 0; i < 3; ++i) {
            // The boxes stand at 150, 900 and 1650, and the X is drawn inside the one whose
            // position equals SITUACAO.
            const double x = 150 + i * 750;
            it << ReportItem::rect(QRectF(x, y + 960, 45, 45))
               << ReportItem::label(x + 70, y + 997, veredictos[i]);
            if (i == situacao)
                it << ReportItem::label(x + 10, y + 995, QStringLiteral("X")).setBold();
        }
        it << ReportItem::label(120, y + 1080, QStringLiteral("Observação e comentário")).setBold()
           << ReportItem::label(120, y + 1125, t("OBS1")) << ReportItem::label(120, y + 1170, t("OBS2"));
        // Ends at y + 1440, just above the line that the technician's signature rests on.
        if (!assinatura.isNull())
            it << ReportItem::image(QRectF(150, y + 1260, 700, 180), assinatura);
        it << ReportItem::line(QPointF(150, y + 1450), QPointF(850, y + 1450))
           << ReportItem::label(150, y + 1490, QStringLiteral("Responsável Técnico"))
           << ReportItem::line(QPointF(1000, y + 1450), QPointF(1500, y + 1450))
           << ReportItem::label(1000, y + 1490, QStringLiteral("Visto"))
           << ReportItem::label(1700, y + 1440, d("DATA_SAIDA"))
           << ReportItem::line(QPointF(1650, y + 1450), QPointF(2250, y + 1450))
           << ReportItem::label(1700, y + 1490, QStringLiteral("Data"));
    }
    ui::BandedReport r;
    r.title = QStringLiteral("Certificado de Conformidade");
    // One row, because the detail band already holds both copies.
    r.source = ui::ReportDataSource::fromRows({v});
    r.detail << pagina;
    return r.render();
}

}  // namespace kv::invoicing
