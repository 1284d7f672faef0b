#include "incoming/RelacaoEntradas.h"

#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"

#include <algorithm>

namespace kv::incoming {

namespace {

const QString kValorRelacao = QStringLiteral("#,###,##0.00");

QDate dataDaRelacaoEntradas(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString textoOrdemRelacao(FiltroRelacaoEntradas::Ordem o)
{
    switch (o) {
    case FiltroRelacaoEntradas::Ordem::Alfabetica:
        return QStringLiteral("Alfabética");
    case FiltroRelacaoEntradas::Ordem::AbcValor:
        return QStringLiteral("ABC de Valor");
    case FiltroRelacaoEntradas::Ordem::PorData:
        return QStringLiteral("Por Data");
    case FiltroRelacaoEntradas::Ordem::NotaFiscal:
        break;
    }
    return QStringLiteral("Nota Fiscal");
}

}  // namespace

std::optional<RecusaRelacaoEntradas> RelacaoEntradas::verificar(const FiltroRelacaoEntradas& f)
{
    if (!dataDaRelacaoEntradas(f.dataInicial).isValid())
        return RecusaRelacaoEntradas{QStringLiteral("Data inicial inválida."), QStringLiteral("MaDataI")};
    if (!dataDaRelacaoEntradas(f.dataFinal).isValid())
        return RecusaRelacaoEntradas{QStringLiteral("Data final inválida."), QStringLiteral("MaDataF")};
    return std::nullopt;
}

QList<int> RelacaoEntradas::gruposPorCodigo(const QStringList& codigos)
{
    QVariantList v;
    for (const QString& c : codigos)
        v << c.trimmed();
    QVariantMap p;
    db::DataSet q(QStringLiteral("select GR_REGISTRO from GRUPOPRODUTO where %1")
                      .arg(db::CondicaoEmLista(QStringLiteral("cast(GR_CODIGO as varchar(20))"), v,
                                               QStringLiteral("G"), p)));
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    QList<int> l;
    for (q.first(); !q.eof(); q.next())
        l << int(q.field(QStringLiteral("GR_REGISTRO")).asInteger());
    return l.isEmpty() ? QList<int>{-1} : l;
}

QList<LinhaRelacaoEntradas> RelacaoEntradas::linhas(const FiltroRelacaoEntradas& f)
{
    const QString data = f.porEmissao ? QStringLiteral("N.NF_DTAEMISSAO") : QStringLiteral("N.NF_DTAENTRADA");
    QVariantMap p{{QStringLiteral("I"), dataDaRelacaoEntradas(f.dataInicial)},
                  {QStringLiteral("F"), dataDaRelacaoEntradas(f.dataFinal)}};
    QString sql = QStringLiteral(
        "select N.NF_REGISTRO, %1 as DATA, N.NF_NUMERO, F.FO_RAZAO, N.NF_VLRTOTALNF, N.NF_VLRSEGURO, N.NF_VLRFRETE, "
        "N.NF_VLROUTRASDESP, N.NF_DESCONTO, N.NF_ICMSRETIDO, "
        "(select sum(I.IT_VLRUNITARIO * I.IT_QUANTIDADE) from NOTAENTRADAITENS I where I.NF_REGISTRO = "
        "N.NF_REGISTRO) as MERCADORIA, "
        "(select sum(I.IT_VLRIPI) from NOTAENTRADAITENS I where I.NF_REGISTRO = N.NF_REGISTRO) as IPI, "
        "(select sum(I.IT_VLRICMS) from NOTAENTRADAITENS I where I.NF_REGISTRO = N.NF_REGISTRO) as ICMS "
        "from NOTAENTRADA N join FORNECEDORES F on F.CFCODIGO = N.CFCODIGO join OPENTRADA O on O.OE_REGISTRO = "
        "N.OE_REGISTRO where N.NF_TIPO_CLI_FOR = 'F' and cast(%1 as date) between :I and :F")
                      .arg(data);
    const auto lista = [&](const QString& coluna, const QVariantList& valores, const char* prefixo) {
        sql += QStringLiteral(" and ") + db::CondicaoEmLista(coluna, valores, QLatin1String(prefixo), p);
    };
    QVariantList empresas;
    if (!f.empresas.isEmpty()) {
        for (const QString& e : f.empresas)
            empresas << e.trimmed().left(4);
        lista(QStringLiteral("N.CECODEMP"), empresas, "E");
    } else {
        const users::LoggedUser::Empresas minhas = users::loggedUser().empresas();
        if (!minhas.todas) {
            for (const QString& e : minhas.codigos)
                empresas << e;
            lista(QStringLiteral("N.CECODEMP"), empresas, "E");
        }
    }
    if (!f.fornecedores.isEmpty()) {
        QVariantList v;
        for (int k : f.fornecedores)
            v << k;
        lista(QStringLiteral("N.CFCODIGO"), v, "S");
    }
    if (!f.operacoes.isEmpty()) {
        QVariantList v;
        for (const QString& c : f.operacoes)
            v << c.trimmed();
        lista(QStringLiteral("O.OE_CODIGO"), v, "O");
    }
    if (!f.produtos.isEmpty()) {
        QVariantList v;
        for (int k : f.produtos)
            v << k;
        const QString cond = db::CondicaoEmLista(f.porGrupo ? QStringLiteral("P.GR_REGISTRO")
                                                            : QStringLiteral("I.PR_REGISTRO"),
                                                 v, QStringLiteral("P"), p);
        sql += f.porGrupo ? QStringLiteral(" and exists (select 1 from NOTAENTRADAITENS I join PRODUTOS P on "
                                           "P.PR_REGISTRO = I.PR_REGISTRO where I.NF_REGISTRO = N.NF_REGISTRO and %1)")
                                .arg(cond)
                          : QStringLiteral(" and exists (select 1 from NOTAENTRADAITENS I where I.NF_REGISTRO = "
                                           "N.NF_REGISTRO and %1)")
                                .arg(cond);
    }
    sql += QStringLiteral(" order by %1 desc, N.NF_REGISTRO desc").arg(data);
    db::DataSet q(sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    QList<LinhaRelacaoEntradas> l;
    const auto dec = [&](const char* c) { return q.field(QLatin1String(c)).asDecimal(); };
    for (q.first(); !q.eof(); q.next()) {
        LinhaRelacaoEntradas x;
        x.nf_registro = int(q.field(QStringLiteral("NF_REGISTRO")).asInteger());
        x.data = q.field(QStringLiteral("DATA")).asDate();
        x.nf_numero = int(q.field(QStringLiteral("NF_NUMERO")).asInteger());
        x.fo_razao = q.field(QStringLiteral("FO_RAZAO")).asString().trimmed();
        x.VlrMercadoria = dec("MERCADORIA");
        x.VlrIpi = dec("IPI");
        x.vlricms = dec("ICMS");
        x.nf_vlrtotalnf = dec("NF_VLRTOTALNF");
        x.nf_vlrseguro = dec("NF_VLRSEGURO");
        x.nf_vlrfrete = dec("NF_VLRFRETE");
        x.nf_vlroutrasdesp = dec("NF_VLROUTRASDESP");
        x.nf_desconto = dec("NF_DESCONTO");
        x.nf_icmsretido = dec("NF_ICMSRETIDO");
        l << x;
    }
    using L = LinhaRelacaoEntradas;
    switch (f.ordem) {
    case FiltroRelacaoEntradas::Ordem::NotaFiscal:
        std::stable_sort(l.begin(), l.end(), [](const L& a, const L& b) { return a.nf_numero < b.nf_numero; });
        break;
    case FiltroRelacaoEntradas::Ordem::Alfabetica:
        std::stable_sort(l.begin(), l.end(), [](const L& a, const L& b) { return a.fo_razao < b.fo_razao; });
        break;
    case FiltroRelacaoEntradas::Ordem::AbcValor:
        std::stable_sort(l.begin(), l.end(), [](const L& a, const L& b) { return a.nf_vlrtotalnf < b.nf_vlrtotalnf; });
        break;
    case FiltroRelacaoEntradas::Ordem::PorData:
        std::stable_sort(l.begin(), l.end(), [](const L& a, const L& b) {
            return a.data != b.data ? a.data < b.data : a.nf_numero < b.nf_numero;
        });
        break;
    }
    return l;
}

ui::BandedReport RelacaoEntradas::relatorio(const FiltroRelacaoEntradas& f, const QList<LinhaRelacaoEntradas>& linhas,
                                            const QString& empresa, const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    const auto fmt = [](const Decimal& d) { return ui::formatNumber(d, kValorRelacao); };
    struct Coluna {
        const char* titulo;
        const char* campo;
    };
    const Coluna colunas[] = {{"Vlr. Merc.", "MERC"},    {"Vlr. IPI", "IPI"},       {"Total Merc.", "TMERC"},
                              {"Vlr Frete", "FRETE"},    {"Vlr Seguro", "SEGURO"},  {"Vlr Desp.", "DESP"},
                              {"ICMS Retido", "RETIDO"}, {"Desconto", "DESCONTO"}, {"Total", "TOTAL"},
                              {"ICMS", "ICMS"}};
    QList<QVariantMap> rows;
    QHash<QString, Decimal> somas;
    for (const LinhaRelacaoEntradas& x : linhas) {
        const QList<std::pair<const char*, Decimal>> valores{
            {"MERC", x.VlrMercadoria},     {"IPI", x.VlrIpi},           {"TMERC", x.VlrMercadoria + x.VlrIpi},
            {"FRETE", x.nf_vlrfrete},      {"SEGURO", x.nf_vlrseguro},  {"DESP", x.nf_vlroutrasdesp},
            {"RETIDO", x.nf_icmsretido},   {"DESCONTO", x.nf_desconto}, {"TOTAL", x.nf_vlrtotalnf},
            {"ICMS", x.vlricms}};
        QVariantMap r{{QStringLiteral("DATA"), x.data.toString(QStringLiteral("dd/MM/yyyy"))},
                      {QStringLiteral("NF_NUMERO"), QString::number(x.nf_numero)},
                      {QStringLiteral("FO_RAZAO"), x.fo_razao}};
        for (const auto& [campo, valor] : valores) {
            r.insert(QLatin1String(campo), fmt(valor));
            somas[QLatin1String(campo)] += valor;
        }
        rows << r;
    }
    ui::BandedReport r;
    r.title = QStringLiteral("Notas de  Entradas");
    r.family = QStringLiteral("Liberation Sans");
    r.pageSize = QSizeF(3508, 2480);  // A4 landscape
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(rows);
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    ReportBand cabecalho(
        300, {ReportItem::label(1500, 60, QStringLiteral("Notas de  Entradas")).size(12).setBold(),
              ReportItem::label(300, 60, QStringLiteral("Empresa: ") + empresa),
              ReportItem::label(300, 120, QStringLiteral("Usuário: ") + usuario),
              ReportItem::label(300, 180, (f.porEmissao ? QStringLiteral("Período de Emissão: ")
                                                         : QStringLiteral("Período de Entrada: ")) +
                                              f.dataInicial.trimmed() + QLatin1Char(' ') + f.dataFinal.trimmed()),
              ReportItem::label(1500, 180, QStringLiteral("Ordem: ") + textoOrdemRelacao(f.ordem)),
              ReportItem::sys(3000, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
              ReportItem::sys(3000, 120, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
              ReportItem::label(100, 270, QStringLiteral("Data")).setBold(),
              ReportItem::label(300, 270, QStringLiteral("N.Fiscal")).setBold(),
              ReportItem::label(480, 270, QStringLiteral("Razão Social")).setBold(),
              ReportItem::line(QPointF(100, 285), QPointF(3400, 285))});
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        logo = QImage();
    }
    if (!logo.isNull())
        cabecalho.items << ReportItem::image(QRectF(100, 20, 180, 180), logo);
    ReportBand detalhe(42, {ReportItem::field(100, 32, QStringLiteral("DATA")),
                            ReportItem::field(300, 32, QStringLiteral("NF_NUMERO")),
                            ReportItem::field(480, 32, QStringLiteral("FO_RAZAO"))});
    ReportBand total(60, {ReportItem::line(QPointF(100, 5), QPointF(3400, 5)),
                          ReportItem::label(480, 45, QStringLiteral("Total")).setBold()});
    double x = 1150;
    for (const Coluna& c : colunas) {
        cabecalho.items << dir(ReportItem::label(x, 270, QString::fromUtf8(c.titulo)).setBold(), 220);
        detalhe.items << dir(ReportItem::field(x, 32, QLatin1String(c.campo)), 220);
        total.items << dir(ReportItem::label(x, 45, fmt(somas.value(QLatin1String(c.campo)))).setBold(), 220);
        x += 225;
    }
    r.pageHeader << cabecalho;
    r.detail << detalhe;
    r.summary << total;
    return r;
}

}  // namespace kv::incoming
