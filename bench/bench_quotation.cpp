// The quotation sheet of 4 participants x 1,000 items built (the quotation,
// its participants and each one's items read, the lines placed) and laid out
// on its pages, beside the same statements through the driver alone with the
// lines laid out by Qt's font metrics alone; the lines alone beside the
// reads alone. The placement finds
// a shared line by its product and quantity among the lines placed so far,
// so it grows with the lines of the quotation, not with the table.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "purchasing/FolhaCotacao.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// One quotation, in which four suppliers price the same thousand products, is turned into a sheet
// by the application and by hand-written floors, each way once with layout and once without. The
// fixture gives each product the same quantity for all suppliers, so 4,000 item rows fold into
// 1,000 sheet lines with four prices each. The bare functions return how many rows or lines they
// handled, and their benchmarks check that number after each pass. The database file is built on
// first use and shared by the four benchmarks, which open it before their loops.
constexpr int kParticipantes = 4;
constexpr int kItens = 1000;

QString quotationDatabase()
{
    // Kept for the rest of the run, so the four benchmarks read one file and the fixture is
    // requested once.
    static QString file;
    if (!file.isEmpty())
        return file;
    file = kv::bench::fixtureDatabase(QStringLiteral("quotation-sheet-4x1000"), [](QSqlDatabase db) {
        kv::bench::mustExec(
            db, "insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) values ('0001', 'MATRIZ', 'LOJA')");
        kv::bench::mustExec(db, "insert into COTACAO (CO_REGISTRO, CECODEMP, CO_NUMERO, CO_DATA) "
                                "values (1, '0001', 1, '2026-01-05')");
        kv::bench::inTransaction(db, [&] {
            QSqlQuery produto(db), fornecedor(db), participante(db), item(db);
            produto.prepare("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, "
                            "PR_UNDVENDA) values (?, '0001', ?, 'PRODUTO', 'P', 'UN')");
            // Products get the keys 1 to 1,000 and their codes are the same numbers padded to six
            // digits, so product 7 has the code 000007.
            for (int p = 1; p <= kItens; ++p) {
                produto.bindValue(0, p);
                produto.bindValue(1, QString::number(p).rightJustified(6, u'0'));
                if (!produto.exec())
                    kv::bench::fail(QStringLiteral("product fixture"));
            }
            fornecedor.prepare(
                "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) "
                "values (?, '0001', ?, 'FORNECEDOR', 'FORNECEDOR')");
            participante.prepare(
                "insert into PARTCOTACAO (CO_REGISTRO, CFCODIGO, PC_VLRFRETE) values (1, ?, 10)");
            item.prepare(
                "insert into ITENSCOTACAO (IC_REGISTRO, CO_REGISTRO, CFCODIGO, PR_REGISTRO, CO_ITEM, "
                "IT_ITEM, "
                "IT_QTDE, IT_VLRUNIT, IT_VLRDESC, IT_ALIQ, IT_TOTALITEM) values (?, 1, ?, ?, ?, ?, 2, 10, 0, "
                "0, 20)");
            // Runs on across suppliers so that item keys stay distinct: supplier 1 takes 1 to
            // 1,000 and supplier 2 starts at 1,001.
            int chave = 0;
            for (int f = 1; f <= kParticipantes; ++f) {
                fornecedor.bindValue(0, f);
                fornecedor.bindValue(1, QString::number(f).rightJustified(5, u'0'));
                participante.bindValue(0, f);
                if (!fornecedor.exec() || !participante.exec())
                    kv::bench::fail(QStringLiteral("participant fixture"));
                for (int i = 1; i <= kItens; ++i) {
                    item.bindValue(0, ++chave);
                    item.bindValue(1, f);
                    // The same number i serves as product key and as both item numbers, so each
                    // supplier quotes the products in the same order.
                    item.bindValue(2, i);
                    item.bindValue(3, i);
                    item.bindValue(4, i);
                    if (!item.exec())
                        kv::bench::fail(QStringLiteral("item fixture"));
                }
            }
        });
    });
    return file;
}

void configurar()
{
    // Called ahead of the timing loops, so a first call that has to build the fixture does not
    // show up in the measurements.
    const QString file = quotationDatabase();
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
}

void QuotationSheet(benchmark::State& state)
{
    configurar();
    for (auto _ : state) {
        const QList<kv::purchasing::LinhaFolha> folha =
            kv::purchasing::MontarFolhasCotacao(1, 1, "0001", true);
        // The list is built anew and rendered on each pass, so reading, line placement and page
        // layout are all timed together. An empty image takes the place of a picture.
        const kv::ui::ReportDocument doc = kv::purchasing::RelatorioFolhaCotacao(folha, QImage()).render();
        // The page count is used for nothing else; handing it over keeps the compiler from
        // treating the work as unneeded.
        benchmark::DoNotOptimize(doc.pageCount());
    }
}

// The lines alone, without the layout.
void QuotationSheetLines(benchmark::State& state)
{
    configurar();
    for (auto _ : state)
        benchmark::DoNotOptimize(kv::purchasing::MontarFolhasCotacao(1, 1, "0001", true).size());
}

// The sheet's statements through the driver alone, each prepared once in
// one transaction on the connection the sheet reads on: the quotation with
// its company, its participants, and each participant's items with their
// products, requisitions and departments; every column of every row read.
int lerFolhaBare(QSqlDatabase db, benchmark::State& state)
{
    // Local to the function, so their cursors are gone before the caller commits the transaction
    // they were read in.
    QSqlQuery cotacao(db), participantes(db), itens(db);
    for (QSqlQuery* q : {&cotacao, &participantes, &itens})
        q->setForwardOnly(true);
    // The number range and the company are bound as 1, 1 and '0001', the same leading arguments
    // the application's sheet is built with. The buyer is left-joined because the fixture's
    // quotation names none; an inner join would lose the quotation itself.
    cotacao.prepare("select C.CO_REGISTRO, C.CO_NUMERO, C.CECODEMP, C.CO_DATA, C.CO_OBS, E.EM_RAZAO, "
                    "E.EM_CNPJ, E.EM_FANTASIA, B.CO_DESCRICAO as US_NOME from COTACAO C "
                    "join EMPRESAS E on E.CECODEMP = C.CECODEMP "
                    "left join COMPRADORES B on B.CO_REGISTRO = C.CO_COMPRADOR "
                    "where C.CO_NUMERO between ? and ? and C.CECODEMP = ? order by C.CO_NUMERO");
    participantes.prepare("select P.CFCODIGO, F.FO_FANTASIA, P.PC_DTVALIDADE, P.PC_VLRFRETE, G.FO_DESCRICAO, "
                          "K.FC_NOME, K.FC_TEL from PARTCOTACAO P join FORNECEDORES F on F.CFCODIGO = P.CFCODIGO "
                          "left join FORMAPAGTO G on G.FO_REGISTRO = P.FO_REGISTRO "
                          "left join FORCONTATOS K on K.CFCODIGO = P.CFCODIGO and K.FC_REGISTRO = P.FC_REGISTRO "
                          "where P.CO_REGISTRO = ? order by P.CFCODIGO");
    // The fixture has no requisitions, so requisition number and department come back null and the
    // left joins keep the 4,000 rows.
    itens.prepare("select I.PR_REGISTRO, P.PR_DESCRICAO, P.PR_UNDVENDA, P.PR_CODIGO as CODPRODUTO, I.IT_QTDE, "
                  "I.IT_VLRUNIT, I.IT_VLRDESC, I.IT_ALIQ, I.IT_TOTALITEM, R.RQ_NUMERO, I.CO_ITEM, "
                  "D.DE_CODIGO from ITENSCOTACAO I join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                  "left join REQUISICAO R on R.RQ_REGISTRO = I.RQ_REGISTRO "
                  "left join REQUISICAO_ITENS RI on RI.RQ_REGISTRO = I.RQ_REGISTRO and "
                  "RI.IT_ITEM = I.IT_ITEM left join DEPARTAMENTOS D on D.DE_REGISTRO = RI.DE_REGISTRO "
                  "where I.CO_REGISTRO = ? and I.CFCODIGO = ? order by I.IT_ITEM, I.CO_ITEM");
    // Twelve is the column count of the widest statement, the one for items; the quotation has
    // nine and the participants seven, and an index past the last column yields an invalid
    // QVariant. Reading each value makes its conversion from the driver part of the time.
    const auto todas = [](QSqlQuery& q) {
        for (int c = 0; c < 12; ++c)
            benchmark::DoNotOptimize(q.value(c));
    };
    int linhas = 0;
    if (!kv::bench::bindAndExec(cotacao, {1, 1, QStringLiteral("0001")}, state))
        return 0;
    while (cotacao.next()) {
        todas(cotacao);
        if (!kv::bench::bindAndExec(participantes, {cotacao.value(0)}, state))
            return 0;
        // Declared inside the quotation loop, so the list starts empty for each quotation. The
        // participants are read to the end first and the item statement is then executed once per
        // supplier, in supplier order.
        QVariantList fornecedores;
        while (participantes.next()) {
            todas(participantes);
            fornecedores << participantes.value(0);
        }
        for (const QVariant& f : fornecedores) {
            if (!kv::bench::bindAndExec(itens, {cotacao.value(0), f}, state))
                return 0;
            while (itens.next()) {
                todas(itens);
                // Counts item rows and not sheet lines, so a product quoted by four suppliers adds
                // 4. A complete pass gives 4,000, and a failed statement gives 0, which the
                // caller's check tells apart.
                ++linhas;
            }
        }
    }
    return linhas;
}

// A text placed on a page: its box, measured with the font's metrics.
struct TextoPosto {
    // Position and size are in units of 1/300 inch from the page's top left corner, the scale set
    // by the mm factor in folhaBare.
    QRectF caixa;
    QString texto;
};

// The floor of the sheet's layout: the same reads, each participant's items
// placed on one line per product and quantity (a hash instead of the
// sheet's rules), and every line's eleven texts (item, code, description,
// quantity, unit, requisition, department and the four prices) measured
// and placed on A4 landscape pages at 300 units an inch, the page's heading
// texts on each page, with Qt's font metrics alone.
int folhaBare(QSqlDatabase db, benchmark::State& state, std::vector<std::vector<TextoPosto>>& paginas)
{
    // One printed line: the texts that belong to the product, and one price slot for each
    // supplier. A slot stays empty when that supplier has no item on the line.
    struct Linha {
        QString codigo, descricao, quantidade, unidade, requisicao, departamento;
        std::array<QString, 4> precos;
    };
    std::vector<Linha> linhas;
    // Maps product and quantity to a position in linhas. A position stays valid when push_back
    // moves the vector's elements, which a pointer to a line would not. The quantity is compared
    // as an exact double, so 2 and 2.5 of one product would make two lines.
    QHash<QPair<int, double>, int> porProduto;
    QSqlQuery itens(db);
    itens.setForwardOnly(true);
    itens.prepare("select I.PR_REGISTRO, P.PR_DESCRICAO, P.PR_UNDVENDA, P.PR_CODIGO as CODPRODUTO, I.IT_QTDE, "
                  "I.IT_VLRUNIT, I.IT_VLRDESC, I.IT_ALIQ, I.IT_TOTALITEM, R.RQ_NUMERO, I.CO_ITEM, "
                  "D.DE_CODIGO from ITENSCOTACAO I join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                  "left join REQUISICAO R on R.RQ_REGISTRO = I.RQ_REGISTRO "
                  "left join REQUISICAO_ITENS RI on RI.RQ_REGISTRO = I.RQ_REGISTRO and "
                  "RI.IT_ITEM = I.IT_ITEM left join DEPARTAMENTOS D on D.DE_REGISTRO = RI.DE_REGISTRO "
                  "where I.CO_REGISTRO = ? and I.CFCODIGO = ? order by I.IT_ITEM, I.CO_ITEM");
    QSqlQuery cotacao(db), participantes(db);
    cotacao.setForwardOnly(true);
    participantes.setForwardOnly(true);
    cotacao.prepare("select C.CO_REGISTRO, C.CO_NUMERO, C.CECODEMP, C.CO_DATA, C.CO_OBS, E.EM_RAZAO, "
                    "E.EM_CNPJ, E.EM_FANTASIA, B.CO_DESCRICAO as US_NOME from COTACAO C "
                    "join EMPRESAS E on E.CECODEMP = C.CECODEMP "
                    "left join COMPRADORES B on B.CO_REGISTRO = C.CO_COMPRADOR "
                    "where C.CO_NUMERO between ? and ? and C.CECODEMP = ? order by C.CO_NUMERO");
    participantes.prepare("select P.CFCODIGO, F.FO_FANTASIA, P.PC_DTVALIDADE, P.PC_VLRFRETE, G.FO_DESCRICAO, "
                          "K.FC_NOME, K.FC_TEL from PARTCOTACAO P join FORNECEDORES F on F.CFCODIGO = P.CFCODIGO "
                          "left join FORMAPAGTO G on G.FO_REGISTRO = P.FO_REGISTRO "
                          "left join FORCONTATOS K on K.CFCODIGO = P.CFCODIGO and K.FC_REGISTRO = P.FC_REGISTRO "
                          "where P.CO_REGISTRO = ? order by P.CFCODIGO");
    // Takes the first quotation alone, unlike lerFolhaBare, which loops over the whole range; with
    // the range 1 to 1 the fixture holds just one.
    if (!kv::bench::bindAndExec(cotacao, {1, 1, QStringLiteral("0001")}, state) || !cotacao.next() ||
        !kv::bench::bindAndExec(participantes, {cotacao.value(0)}, state))
        return 0;
    QVariantList fornecedores;
    while (participantes.next())
        fornecedores << participantes.value(0);
    QLocale local(QLocale::Portuguese, QLocale::Brazil);
    // f is the supplier's place in the list, counted from 1, and not its key. It picks the price
    // slot f - 1, so no more than the four suppliers that precos has room for may take part.
    for (int f = 1; f <= int(fornecedores.size()); ++f) {
        if (!kv::bench::bindAndExec(itens, {cotacao.value(0), fornecedores[f - 1]}, state))
            return 0;
        while (itens.next()) {
            // Columns are read by position, so these indexes depend on the order of the select
            // list: 0 product, 1 description, 2 unit, 3 code, 4 quantity, 5 unit price, 9
            // requisition, 11 department.
            const QPair<int, double> chave(itens.value(0).toInt(), itens.value(4).toDouble());
            auto it = porProduto.find(chave);
            if (it == porProduto.end()) {
                // The size is taken before push_back and is therefore the position the new line is
                // about to get. Product 7 of the first supplier finds six lines and is stored as
                // 6; the second supplier's product 7 with quantity 2 then finds 6 and adds no
                // line.
                it = porProduto.insert(chave, int(linhas.size()));
                Linha l;
                l.codigo = itens.value(3).toString();
                l.descricao = itens.value(1).toString().left(40);
                l.quantidade = local.toString(itens.value(4).toDouble(), 'f', 0);
                l.unidade = itens.value(2).toString();
                l.requisicao = itens.value(9).isNull() ? QString() : itens.value(9).toString();
                l.departamento = itens.value(11).isNull() ? QString() : itens.value(11).toString();
                linhas.push_back(l);
            }
            // Runs for new and found lines alike, and the line's other texts stay as its first
            // supplier left them. A price of 10 is written as R$ 10,00, with the Brazilian decimal
            // comma.
            linhas[size_t(*it)].precos[size_t(f - 1)] =
                QStringLiteral("R$ ") + local.toString(itens.value(5).toDouble(), 'f', 2);
        }
    }
    // Units per millimetre, about 11.81; the lengths written in millimetres below are multiplied
    // by it.
    const double mm = 300.0 / 25.4;
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPointSizeF(8 * 300.0 / 72);
    const QFontMetricsF medidas(fonte);
    // Lines may fill from 48.4 mm below the page's top, about 572 units, down to about 1,824,
    // where 2,480 is the height of A4 landscape. At 4.8 mm, about 56.7 units, a page holds 22
    // lines, so 1,000 lines need 46 pages.
    const double topo = 10 * mm + 38.4 * mm, fim = 2480 - 10 * mm - 45.5 * mm;
    // Left edges of the eleven columns in millimetres from the margin. This array, direita and
    // textos are walked by one index and must keep the same length and order.
    const double colunas[] = {0.5, 7.9, 27.8, 87.1, 104.0, 110.9, 124.1, 138.1, 173.3, 208.2, 243.2};
    const bool direita[] = {true, true, false, true, false, true, true, true, true, true, true};
    // Starting at the bottom makes the first line open the first page. Without that,
    // paginas.back() would be called on an empty vector; with no lines at all, no page is created.
    double y = fim;
    int numero = 0;
    for (const Linha& l : linhas) {
        // Tested before a line is placed, so a line that would cross the lower limit moves to the
        // next page whole.
        if (y + 4.8 * mm > fim) {
            paginas.emplace_back();
            for (const char* t : {"COTAÇÃO DE PREÇOS", "Empresa:", "Observação", "Nº", "Data:", "Comprador:",
                                  "Filial:", "Item", "Cód Produto", "Descrição dos Produtos", "Qtde", "Und",
                                  "Req.", "Depto"}) {
                // The literals contain accented letters and are decoded as UTF-8. All fourteen
                // headings are put at the same corner, since it is the measuring and storing that
                // is wanted here and not a readable page.
                const QString texto = QString::fromUtf8(t);
                paginas.back().push_back({QRectF(QPointF(10 * mm, 10 * mm), medidas.size(0, texto)), texto});
            }
            y = topo;
        }
        // The item number keeps counting across pages, so the first line of page 2 is 23.
        const QString textos[] = {QString::number(++numero), l.codigo,      l.descricao,  l.quantidade,
                                  l.unidade,                 l.requisicao,  l.departamento, l.precos[0],
                                  l.precos[1],               l.precos[2],   l.precos[3]};
        for (int c = 0; c < 11; ++c) {
            const double largura = medidas.horizontalAdvance(textos[c]);
            // A right-aligned text ends 30 mm after its column's left edge, whatever the distance
            // to the next column; description and unit begin at the edge itself.
            const double x = 10 * mm + colunas[c] * mm + (direita[c] ? 30 * mm - largura : 0);
            paginas.back().push_back({QRectF(x, y, largura, medidas.height()), textos[c]});
        }
        y += 4.8 * mm;
    }
    return int(linhas.size());
}

void QuotationSheet_Bare(benchmark::State& state)
{
    configurar();
    // The queries run on the second connection, and the transaction around each pass must be
    // opened on that same handle.
    QSqlDatabase db = kv::db::connection(QString::fromLatin1(kv::db::kSecondConnection));
    for (auto _ : state) {
        db.transaction();
        // Created empty on each pass because folhaBare appends to it; pages kept from an earlier
        // pass would raise both the count and the memory used.
        std::vector<std::vector<TextoPosto>> paginas;
        const int linhas = folhaBare(db, state, paginas);
        db.commit();
        // Lines are compared here, so 1,000 is expected although 4,000 item rows were read. A
        // failed statement returns 0 and ends the benchmark with an error instead of a
        // misleadingly short time.
        if (linhas != kItens) {
            state.SkipWithError("lines missing");
            break;
        }
        benchmark::DoNotOptimize(paginas.size());
    }
}

void QuotationSheetLines_Bare(benchmark::State& state)
{
    configurar();
    QSqlDatabase db = kv::db::connection(QString::fromLatin1(kv::db::kSecondConnection));
    for (auto _ : state) {
        db.transaction();
        const int linhas = lerFolhaBare(db, state);
        db.commit();
        // Item rows are compared here, 4 times 1,000, because lerFolhaBare does not merge
        // suppliers into shared lines.
        if (linhas != kParticipantes * kItens) {
            state.SkipWithError("lines missing");
            break;
        }
    }
}

}  // namespace

// No arguments are given because the sheet's size is fixed by the two constants at the top.
BENCHMARK(QuotationSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(QuotationSheetLines)->Unit(benchmark::kMillisecond);
BENCHMARK(QuotationSheet_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(QuotationSheetLines_Bare)->Unit(benchmark::kMillisecond);

// The layout measures its texts: a GUI application.
KV_BENCH_MAIN_WIDGETS();
