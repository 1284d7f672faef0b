#include "purchasing/FolhaCotacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/TelephoneMasks.h"
#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/LeituraCompras.h"
#include "ui/NotasVersao.h"
#include "ui/NumberMask.h"

#include <functional>

namespace kv::purchasing {

namespace {

QString cnpjDaFolha(const QString& cnpj)
{
    return cnpj.size() >= 15 ? cnpj.mid(1, 15) : cnpj;
}

}  // namespace

QList<LinhaFolha> MontarFolhasCotacao(int inicial, int final, const QString& empresa, bool analise)
{
    const QSqlDatabase db = conexaoLeitura();
    const QString codigo = colunaCodigoCompras();
    QList<LinhaFolha> folha;
    for (const QVariantMap& c : lerLinhas(
             db,
             QStringLiteral("select C.CO_REGISTRO, C.CO_NUMERO, C.CECODEMP, C.CO_DATA, C.CO_OBS, E.EM_RAZAO, "
                            "E.EM_CNPJ, E.EM_FANTASIA, B.CO_DESCRICAO as US_NOME from COTACAO C "
                            "join EMPRESAS E on E.CECODEMP = C.CECODEMP "
                            "left join COMPRADORES B on B.CO_REGISTRO = C.CO_COMPRADOR "
                            "where C.CO_NUMERO between :N1 and :N2 and C.CECODEMP = :E order by C.CO_NUMERO"),
             {{"N1", inicial}, {"N2", final}, {"E", empresa}})) {
        LinhaFolha cabecalho;
        cabecalho.CO_NUMERO = inteiro(c.value("CO_NUMERO"));
        cabecalho.CO_DATA = c.value("CO_DATA").toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        cabecalho.US_NOME = texto(c.value("US_NOME"));
        cabecalho.EMPRESA = texto(c.value("EM_FANTASIA"));
        // An observation kept as rich text prints its text, not its codes.
        const QString obs = c.value("CO_OBS").toString();
        cabecalho.obs =
            obs.trimmed().startsWith(QLatin1String("{\\rtf")) ? ui::TextoRtf(obs.toLatin1()).trimmed() : obs;
        cabecalho.Cabecalho = texto(c.value("CECODEMP")) + QStringLiteral(" - ") + texto(c.value("EM_RAZAO"));
        cabecalho.Cnpj = cnpjDaFolha(texto(c.value("EM_CNPJ")));
        const int co = inteiro(c.value("CO_REGISTRO"));
        // The columns follow the supplier codes, so a sheet prints the same twice.
        const QList<QVariantMap> participantes = lerLinhas(
            db,
            QStringLiteral(
                "select P.CFCODIGO, F.FO_FANTASIA, P.PC_DTVALIDADE, P.PC_VLRFRETE, G.FO_DESCRICAO, "
                "K.FC_NOME, K.FC_TEL from PARTCOTACAO P join FORNECEDORES F on F.CFCODIGO = P.CFCODIGO "
                "left join FORMAPAGTO G on G.FO_REGISTRO = P.FO_REGISTRO "
                "left join FORCONTATOS K on K.CFCODIGO = P.CFCODIGO and K.FC_REGISTRO = P.FC_REGISTRO "
                "where P.CO_REGISTRO = :C order by P.CFCODIGO"),
            {{"C", co}});
        std::array<ColunaFolha, kColunasFolhaCotacao> termos;
        const int colunas = std::min(int(participantes.size()), kColunasFolhaCotacao);
        for (int k = 0; k < colunas; ++k) {
            const QVariantMap& p = participantes[k];
            ColunaFolha& t = termos[size_t(k)];
            t.CFCODIGO = inteiro(p.value("CFCODIGO"));
            t.FO_DESCRICAO = texto(p.value("FO_DESCRICAO"));
            if (analise) {
                t.FO_FANTASIA = texto(p.value("FO_FANTASIA"));
                t.PC_DTVALIDADE = p.value("PC_DTVALIDADE").toDateTime();
                t.PC_VLRFRETE = decimal(p.value("PC_VLRFRETE"));
                t.FC_NOME = texto(p.value("FC_NOME"));
                t.FC_TEL = FormatarTelefoneMascara(texto(p.value("FC_TEL")), false);
            }
        }
        const qsizetype inicio = folha.size();
        int contador = 0;
        const auto novaLinha = [&]() -> LinhaFolha& {
            LinhaFolha l = cabecalho;
            l.IT_ITEM = ++contador;
            folha << l;
            return folha.last();
        };
        for (int k = 0; k < colunas; ++k) {
            const QList<QVariantMap> itens = lerLinhas(
                db,
                QStringLiteral(
                    "select I.PR_REGISTRO, P.PR_DESCRICAO, P.PR_UNDVENDA, P.%1 as CODPRODUTO, I.IT_QTDE, "
                    "I.IT_VLRUNIT, I.IT_VLRDESC, I.IT_ALIQ, I.IT_TOTALITEM, R.RQ_NUMERO, I.CO_ITEM, "
                    "D.DE_CODIGO from ITENSCOTACAO I join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                    "left join REQUISICAO R on R.RQ_REGISTRO = I.RQ_REGISTRO "
                    "left join REQUISICAO_ITENS RI on RI.RQ_REGISTRO = I.RQ_REGISTRO and "
                    "RI.IT_ITEM = I.IT_ITEM left join DEPARTAMENTOS D on D.DE_REGISTRO = RI.DE_REGISTRO "
                    "where I.CO_REGISTRO = :C and I.CFCODIGO = :F order by I.IT_ITEM, I.CO_ITEM")
                    .arg(codigo),
                {{"C", co}, {"F", termos[size_t(k)].CFCODIGO}});
            for (const QVariantMap& i : itens) {
                const int produto = inteiro(i.value("PR_REGISTRO"));
                const Decimal quantidade = decimal(i.value("IT_QTDE"));
                const QString departamento = StrZero(inteiro(i.value("DE_CODIGO")), 6);
                LinhaFolha* linha = nullptr;
                // One placement for every later column: the first line of
                // each earlier column with the product and quantity, taken
                // when it is of the item's department.
                for (int j = 0; j < k && !linha; ++j)
                    for (qsizetype n = inicio; n < folha.size(); ++n) {
                        LinhaFolha& l = folha[n];
                        if (l.PR_REGISTRO == produto &&
                            l.colunas[size_t(j)].CFCODIGO == termos[size_t(j)].CFCODIGO &&
                            l.IT_QTDE == quantidade) {
                            if (l.FROTA == departamento)
                                linha = &l;
                            break;
                        }
                    }
                if (!linha) {
                    linha = &novaLinha();
                    linha->PR_REGISTRO = produto;
                    linha->PR_DESCRICAO = texto(i.value("PR_DESCRICAO"));
                    linha->PR_UNDVENDA = texto(i.value("PR_UNDVENDA"));
                    linha->RQ_NUMERO = inteiro(i.value("RQ_NUMERO"));
                    linha->CO_ITEM = inteiro(i.value("CO_ITEM"));
                    linha->FROTA = departamento;
                    linha->CodProduto = texto(i.value("CODPRODUTO"));
                    linha->IT_QTDE = quantidade;
                    linha->temQuantidade = !i.value("IT_QTDE").isNull();
                }
                ColunaFolha& cel = linha->colunas[size_t(k)];
                cel.CFCODIGO = termos[size_t(k)].CFCODIGO;
                if (analise) {
                    const Decimal unitario = decimal(i.value("IT_VLRUNIT"));
                    cel.IT_VLRUNIT =
                        i.value("IT_VLRUNIT").isNull()
                            ? QString()
                            : QStringLiteral("R$ ") + ui::formatNumber(unitario, QStringLiteral("#,##0.00"));
                    cel.IT_VLRDESC =
                        (quantidade * unitario * decimal(i.value("IT_VLRDESC"))).divided(Decimal(100), 2);
                    cel.IT_ALIQ = decimal(i.value("IT_ALIQ"));
                    cel.IT_TOTALITEM = decimal(i.value("IT_TOTALITEM"));
                }
            }
        }
        while (contador < kLinhasFolhaCotacao)
            novaLinha().PR_DESCRICAO = QString(15, u' ') + QStringLiteral("***");
        // Every line carries every column's heading and terms.
        for (qsizetype n = inicio; n < folha.size(); ++n)
            for (int k = 0; k < colunas; ++k) {
                ColunaFolha& cel = folha[n].colunas[size_t(k)];
                const ColunaFolha& t = termos[size_t(k)];
                cel.FO_FANTASIA = t.FO_FANTASIA;
                cel.FO_DESCRICAO = t.FO_DESCRICAO;
                cel.PC_DTVALIDADE = t.PC_DTVALIDADE;
                cel.PC_VLRFRETE = t.PC_VLRFRETE;
                cel.FC_NOME = t.FC_NOME;
                cel.FC_TEL = t.FC_TEL;
            }
    }
    return folha;
}

}  // namespace kv::purchasing

namespace kv::purchasing {

namespace {

using RIF = ui::ReportItem;

constexpr double kMm = 300.0 / 25.4;

double mm(double v)
{
    return v * kMm;
}

// The suffix of a supplier column's cells: none, 1, 2, 3.
QString sufixoFolha(int k)
{
    return k == 0 ? QString() : QString::number(k);
}

QString valorFolha(const Decimal& d)
{
    const QString t = ui::formatNumber(d, QStringLiteral("#,###,##0.00"));
    return t == QLatin1String("0,00") ? QString() : t;
}

// The price columns: where each starts, in millimetres.
const double kColunasPreco[kColunasFolhaCotacao] = {138.1, 173.3, 208.2, 243.2};

}  // namespace

ui::BandedReport RelatorioFolhaCotacao(const QList<LinhaFolha>& folha, const QImage& logo)
{
    QList<QVariantMap> linhas;
    const int casas = int(configuracaoEmpresa().casasEntrada.size());
    for (const LinhaFolha& l : folha) {
        QVariantMap m;
        m.insert("CO_NUMERO", l.CO_NUMERO);
        m.insert("IT_ITEM", l.IT_ITEM);
        m.insert("CodProduto", l.CodProduto);
        m.insert("PR_DESCRICAO", l.PR_DESCRICAO);
        const QString qtde =
            l.temQuantidade
                ? ui::formatNumber(l.IT_QTDE, casas > 0 ? QStringLiteral("0.") + QString(casas, u'0')
                                                        : QStringLiteral("0"))
                : QString();
        m.insert("IT_QTDE", l.IT_QTDE.isZero() ? QString() : qtde);
        m.insert("PR_UNDVENDA", l.PR_UNDVENDA);
        m.insert("RQ_NUMERO", l.RQ_NUMERO > 0 ? StrZero(l.RQ_NUMERO, 6) : QString());
        m.insert("FROTA", l.FROTA == QLatin1String("000000") ? QString() : l.FROTA);
        m.insert("CO_DATA", l.CO_DATA);
        m.insert("US_NOME", l.US_NOME);
        m.insert("EMPRESA", l.EMPRESA);
        m.insert("obs", l.obs);
        m.insert("Cabecalho", l.Cabecalho);
        m.insert("Cnpj", l.Cnpj);
        for (int k = 0; k < kColunasFolhaCotacao; ++k) {
            const ColunaFolha& c = l.colunas[size_t(k)];
            const QString s = sufixoFolha(k);
            m.insert("FO_FANTASIA" + s, c.FO_FANTASIA);
            m.insert("IT_VLRUNIT" + s, c.IT_VLRUNIT == QLatin1String("R$ 0,00") ? QString() : c.IT_VLRUNIT);
            m.insert("IT_VLRDESC" + s, c.IT_VLRDESC.toString());
            m.insert("IT_ALIQ" + s, c.IT_ALIQ.toString());
            m.insert(QStringLiteral("IT_TOTALITEM%1").arg(k + 1), c.IT_TOTALITEM.toString());
            m.insert("FO_DESCRICAO" + s, c.FO_DESCRICAO);
            m.insert("PC_DTVALIDADE" + s, c.PC_DTVALIDADE.isValid()
                                              ? c.PC_DTVALIDADE.toString(QStringLiteral("dd/MM/yyyy"))
                                              : QString());
            m.insert("PC_VLRFRETE" + s, valorFolha(c.PC_VLRFRETE));
            m.insert("FC_NOME" + s, c.FC_NOME);
            const QString tel = c.FC_TEL.trimmed();
            m.insert("FC_TEL" + s, tel == QLatin1String("(  )    -") ? QString() : c.FC_TEL);
        }
        linhas << m;
    }
    ui::BandedReport r;
    r.title = QString::fromUtf8("Cotação de Preços");
    r.pageSize = QSizeF(3508, 2480);
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 10;
    r.leftMargin = mm(10);
    r.topMargin = mm(10);
    r.bottomMargin = mm(10);
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);
    for (int k = 0; k < kColunasFolhaCotacao; ++k) {
        const QString s = sufixoFolha(k);
        r.totals << ui::ReportTotal{QStringLiteral("total%1").arg(k),
                                    QStringLiteral("IT_TOTALITEM%1").arg(k + 1),
                                    {}}
                 << ui::ReportTotal{QStringLiteral("desconto%1").arg(k), "IT_VLRDESC" + s, {}}
                 << ui::ReportTotal{QStringLiteral("ipi%1").arg(k), "IT_ALIQ" + s, {}};
    }
    const auto campo = [](const QString& nome) {
        return [nome](const ui::ReportContext& c) { return c.text(nome); };
    };

    // The page header: the quotation's frame, then the heading strip.
    QList<RIF> cab{
        RIF::rect(QRectF(0, 0, mm(277), mm(32.5))),
        RIF::line({mm(210.1), 0}, {mm(210.1), mm(32.5)}),
        RIF::line({mm(41.0), 0}, {mm(41.0), mm(15.6)}),
        RIF::label(mm(103.7), mm(8), QString::fromUtf8("COTAÇÃO DE PREÇOS")).size(18).setBold(),
        RIF::label(mm(42), mm(14), QStringLiteral("Empresa:")).size(9).setBold(),
        RIF::expr(mm(58), mm(14), campo("Cabecalho")).size(9),
        RIF::expr(mm(150), mm(14),
                  [](const ui::ReportContext& c) {
                      const QString d = c.text("Cnpj");
                      if (d.size() != 14)
                          return d;
                      return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' +
                             d.mid(12, 2);
                  })
            .size(9)
            .aligned(RIF::Align::Right, mm(59.3)),
        RIF::line({0, mm(15.6)}, {mm(210.1), mm(15.6)}),
        RIF::rect(QRectF(0, mm(15.6), mm(41), mm(5)), true, QColor(0xC0, 0xC0, 0xC0)),
        RIF::label(mm(1), mm(19.5), QString::fromUtf8("Observação")).size(8).setBold(),
        RIF::expr(mm(1), mm(25), campo("obs")).size(10),
        RIF::label(mm(212), mm(6.5), QString::fromUtf8("Nº")).size(10).setBold(),
        RIF::expr(mm(230), mm(7),
                  [](const ui::ReportContext& c) { return StrZero(c.value("CO_NUMERO").toInt(), 6); })
            .size(18)
            .setBold()
            .aligned(RIF::Align::Right, mm(45)),
        RIF::line({mm(210.1), mm(8.7)}, {mm(277), mm(8.7)}),
        RIF::label(mm(212), mm(13.5), QStringLiteral("Data:")).size(10).setBold(),
        RIF::expr(mm(235), mm(13.5), campo("CO_DATA")).size(9),
        RIF::line({mm(210.1), mm(16.1)}, {mm(277), mm(16.1)}),
        RIF::label(mm(212), mm(21), QStringLiteral("Comprador:")).size(10).setBold(),
        RIF::expr(mm(235), mm(21), campo("US_NOME")).size(9),
        RIF::line({mm(210.1), mm(23.8)}, {mm(277), mm(23.8)}),
        RIF::label(mm(212), mm(29), QStringLiteral("Filial:")).size(10).setBold(),
        RIF::expr(mm(235), mm(29), campo("EMPRESA")).size(9),
        RIF::rect(QRectF(0, mm(32.3), mm(277), mm(6.1)), true, QColor(0xC0, 0xC0, 0xC0))};
    if (!logo.isNull())
        cab << RIF::image(QRectF(mm(1.9), mm(1.9), mm(16.7), mm(13.5)), logo);
    struct Titulo {
        const char* texto;
        double x, largura;
        bool direita;
    };
    static const Titulo titulos[] = {{"Item", 0.5, 6.1, true},
                                     {"Cód Produto", 7.9, 18.8, true},
                                     {"Descrição dos Produtos", 27.8, 58.2, false},
                                     {"Qtde", 87.1, 13.8, true},
                                     {"Und", 104.0, 4.2, false},
                                     {"Req.", 110.9, 11.4, true},
                                     {"Depto", 124.1, 11.6, true}};
    for (const Titulo& t : titulos) {
        RIF i = RIF::label(mm(t.x), mm(36.5), QString::fromUtf8(t.texto)).size(8).setBold();
        if (t.direita)
            i.aligned(RIF::Align::Right, mm(t.largura));
        cab << i;
    }
    for (int k = 0; k < kColunasFolhaCotacao; ++k)
        cab << RIF::expr(mm(kColunasPreco[k]), mm(36.5), campo("FO_FANTASIA" + sufixoFolha(k)))
                   .size(8)
                   .setBold()
                   .aligned(RIF::Align::Center, mm(33.1));
    r.pageHeader << ui::ReportBand(mm(38.4), cab);

    ui::ReportGroup cotacao;
    cotacao.name = QStringLiteral("cotacao");
    cotacao.field = QStringLiteral("CO_NUMERO");
    cotacao.newPageAfter = true;
    cotacao.keepWithDetail = true;

    QList<RIF> detalhe{
        RIF::rect(QRectF(0, 0, mm(277), mm(4.8))),
        RIF::expr(mm(0.5), mm(3.6), campo("IT_ITEM")).size(8).aligned(RIF::Align::Right, mm(6.1)),
        RIF::expr(mm(7.9), mm(3.6), campo("CodProduto")).size(8).aligned(RIF::Align::Right, mm(18.8)),
        RIF::expr(mm(27.8), mm(3.6),
                  [](const ui::ReportContext& c) { return c.value("PR_DESCRICAO").toString().left(40); })
            .size(8),
        RIF::expr(mm(87.1), mm(3.6), campo("IT_QTDE")).size(8).aligned(RIF::Align::Right, mm(13.8)),
        RIF::expr(mm(104.0), mm(3.6), campo("PR_UNDVENDA")).size(8),
        RIF::expr(mm(110.9), mm(3.6), campo("RQ_NUMERO")).size(8).aligned(RIF::Align::Right, mm(11.4)),
        RIF::expr(mm(124.1), mm(3.6), campo("FROTA")).size(8).aligned(RIF::Align::Right, mm(11.6))};
    for (double x : {7.4, 27.3, 86.6, 101.5, 109.9, 123.6, 136.5})
        detalhe << RIF::line({mm(x), 0}, {mm(x), mm(4.8)});
    for (int k = 0; k < kColunasFolhaCotacao; ++k) {
        detalhe << RIF::line({mm(kColunasPreco[k] - 0.8), 0}, {mm(kColunasPreco[k] - 0.8), mm(4.8)});
        detalhe << RIF::expr(mm(kColunasPreco[k]), mm(3.6), campo("IT_VLRUNIT" + sufixoFolha(k)))
                       .size(8)
                       .aligned(RIF::Align::Right, mm(33.1));
    }
    r.detail << ui::ReportBand(mm(4.8), detalhe);

    // The footer: each supplier's sums and terms.
    QList<RIF> rodape{RIF::rect(QRectF(0, 0, mm(277), mm(45.5))), RIF::line({0, mm(0.3)}, {mm(277), mm(0.3)}),
                      RIF::rect(QRectF(mm(1), mm(2), mm(87), mm(6))),
                      RIF::label(mm(30), mm(6.5), QStringLiteral("AUTORIZADO")).size(11).setBold()};
    struct Linha {
        const char* titulo;
        std::function<QString(const ui::ReportContext&, int)> valor;
    };
    const Linha linhasRodape[] = {
        {"Preço Total", [](const ui::ReportContext& c,
                           int k) { return valorFolha(c.sum(QStringLiteral("total%1").arg(k))); }},
        {"Desconto", [](const ui::ReportContext& c,
                        int k) { return valorFolha(c.sum(QStringLiteral("desconto%1").arg(k))); }},
        {"Condições de Pagamento",
         [](const ui::ReportContext& c, int k) { return c.text("FO_DESCRICAO" + sufixoFolha(k)); }},
        {"Data de Entrega",
         [](const ui::ReportContext& c, int k) { return c.text("PC_DTVALIDADE" + sufixoFolha(k)); }},
        {"IPI",
         [](const ui::ReportContext& c, int k) { return valorFolha(c.sum(QStringLiteral("ipi%1").arg(k))); }},
        {"Frete", [](const ui::ReportContext& c, int k) { return c.text("PC_VLRFRETE" + sufixoFolha(k)); }},
        {"Contato", [](const ui::ReportContext& c, int k) { return c.text("FC_NOME" + sufixoFolha(k)); }},
        {"Telefone", [](const ui::ReportContext& c, int k) { return c.text("FC_TEL" + sufixoFolha(k)); }},
    };
    double y = 2;
    for (const Linha& l : linhasRodape) {
        rodape << RIF::label(mm(90), mm(y + 4), QString::fromUtf8(l.titulo))
                      .size(9)
                      .setBold()
                      .aligned(RIF::Align::Right, mm(45.2));
        for (int k = 0; k < kColunasFolhaCotacao; ++k) {
            const auto valor = l.valor;
            rodape << RIF::expr(mm(kColunasPreco[k]), mm(y + 4),
                                [valor, k](const ui::ReportContext& c) { return valor(c, k); })
                          .size(9)
                          .aligned(RIF::Align::Right, mm(33.1));
        }
        y += 5.6;
        rodape << RIF::line({mm(137.3), mm(y - 0.4)}, {mm(277), mm(y - 0.4)});
    }
    for (int k = 0; k < kColunasFolhaCotacao; ++k)
        rodape << RIF::line({mm(kColunasPreco[k] - 0.8), mm(1.6)}, {mm(kColunasPreco[k] - 0.8), mm(y - 0.4)});
    cotacao.footer << ui::ReportBand(mm(45.5), rodape);
    r.groups << cotacao;
    return r;
}

}  // namespace kv::purchasing
