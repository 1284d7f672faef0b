/*
 * Reads a range of price quotations into flat sheet lines and lays them out as a landscape report
 * with the suppliers side by side. MontarFolhasCotacao places the items column by column, so that
 * suppliers quoting the same product, quantity and department meet on one line, then pads the
 * sheet and copies each supplier's terms to its lines. RelatorioFolhaCotacao hands those lines to
 * FonteFolha, which answers the report's fields by name for the current row. The names tie the two
 * halves together: the suffixes and total names used in the layout must be the ones FonteFolha
 * registers.
 */
#include "purchasing/FolhaCotacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/TelephoneMasks.h"
#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/LeituraCompras.h"
#include "ui/NotasVersao.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

#include "db/Statement.h"

#include <QHash>
#include <QSqlQuery>

#include <functional>

namespace kv::purchasing {

namespace {

// Drops the first character of a value of 15 or more. A 15-character value leaves 14, the only
// length the page header punctuates; a shorter one is returned whole.
QString cnpjDaFolha(const QString& cnpj)
{
    return cnpj.size() >= 15 ? cnpj.mid(1, 15) : cnpj;
}

// The columns of the items' statement, by position.
enum ColunaItem {
    // The order must follow the select list of textoItens in MontarFolhasCotacao, since the values
    // are fetched by these indexes. A column added in the middle of either one has to be added at
    // the same place in the other.
    kItemProduto,
    kItemDescricao,
    kItemUnidade,
    kItemCodigo,
    kItemQtde,
    kItemUnitario,
    kItemDesconto,
    kItemAliquota,
    kItemTotal,
    kItemRequisicao,
    kItemCotacao,
    kItemDepartamento
};

// A product and quantity, the quantity written without its trailing zeros
// so that equal quantities of any scale are one key.
struct ChaveLinha {
    // Equality and hash use the same two fields, as QHash needs. The department is left out of the
    // key and compared separately when a line is looked for.
    int produto = 0;
    QString quantidade;
    friend bool operator==(const ChaveLinha& a, const ChaveLinha& b)
    {
        return a.produto == b.produto && a.quantidade == b.quantidade;
    }
    friend size_t qHash(const ChaveLinha& c, size_t seed = 0) { return qHashMulti(seed, c.produto, c.quantidade); }
};

// Gives the text that stands for a quantity in ChaveLinha: "10.500" becomes "10.5", and "10.00"
// becomes "10", losing first the zeros and then the bare point.
QString quantidadeNormalizada(const Decimal& d)
{
    QString t = d.toString();
    // Only a text with a decimal point is trimmed; without this test "100" would shrink to "1".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    // A negative zero such as "-0.00" has been cut to "-0" by now; it must share its key with
    // plain zero.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// The two fixed decimals matter beyond looks: FonteFolha recognises a zero price by comparing the
// finished text with "R$ 0,00".
QString precoFolha(const Decimal& d)
{
    return ui::formatNumber(d, QStringLiteral("#,##0.00"));
}

}  // namespace

// Returns the lines of the company's quotations numbered from `inicial` to `final`, one quotation
// after the other in a single list; it is empty when none matches. With `analise` false the cells
// keep no prices, and of the terms only the supplier key and the payment condition are filled.
QList<LinhaFolha> MontarFolhasCotacao(int inicial, int final, const QString& empresa, bool analise)
{
    const QSqlDatabase db = conexaoLeitura();
    const QString codigo = colunaCodigoCompras();
    // The product code's column name is configured, and a column name cannot be bound, so it is
    // put into the text with arg(); the quotation and the supplier stay bound. The left joins keep
    // items that have no requisition or department, while an item without its product row drops
    // out.
    const QString textoItens =
        QStringLiteral("select I.PR_REGISTRO, P.PR_DESCRICAO, P.PR_UNDVENDA, P.%1 as CODPRODUTO, I.IT_QTDE, "
                       "I.IT_VLRUNIT, I.IT_VLRDESC, I.IT_ALIQ, I.IT_TOTALITEM, R.RQ_NUMERO, I.CO_ITEM, "
                       "D.DE_CODIGO from ITENSCOTACAO I join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                       "left join REQUISICAO R on R.RQ_REGISTRO = I.RQ_REGISTRO "
                       "left join REQUISICAO_ITENS RI on RI.RQ_REGISTRO = I.RQ_REGISTRO and "
                       "RI.IT_ITEM = I.IT_ITEM left join DEPARTAMENTOS D on D.DE_REGISTRO = RI.DE_REGISTRO "
                       "where I.CO_REGISTRO = :C and I.CFCODIGO = :F order by I.IT_ITEM, I.CO_ITEM")
            .arg(codigo);
    QList<LinhaFolha> folha;
    // The buyer is a left join, so a quotation without one is still printed, whereas one without
    // its company row is not. The order by number keeps the sheets in sequence for the report's
    // grouping.
    for (const QVariantMap& c : lerLinhas(
             db,
             QStringLiteral("select C.CO_REGISTRO, C.CO_NUMERO, C.CECODEMP, C.CO_DATA, C.CO_OBS, E.EM_RAZAO, "
                            "E.EM_CNPJ, E.EM_FANTASIA, B.CO_DESCRICAO as US_NOME from COTACAO C "
                            "join EMPRESAS E on E.CECODEMP = C.CECODEMP "
                            "left join COMPRADORES B on B.CO_REGISTRO = C.CO_COMPRADOR "
                            "where C.CO_NUMERO between :N1 and :N2 and C.CECODEMP = :E order by C.CO_NUMERO"),
             {{"N1", inicial}, {"N2", final}, {"E", empresa}})) {
        // Holds what every line of this quotation repeats; novaLinha copies it, so it has to be
        // complete before the first line is added.
        LinhaFolha cabecalho;
        cabecalho.CO_NUMERO = inteiro(c.value("CO_NUMERO"));
        cabecalho.CO_DATA = c.value("CO_DATA").toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        cabecalho.US_NOME = texto(c.value("US_NOME"));
        cabecalho.EMPRESA = texto(c.value("EM_FANTASIA"));
        // An observation kept as rich text prints its text, not its codes.
        const QString obs = c.value("CO_OBS").toString();
        // Leading blanks are ignored when testing for rich text, but a plain observation keeps its
        // own spacing.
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
        // The sheet has a fixed number of supplier columns. Participants past the last one are
        // left out here, and their items are not read either, since the later loops also stop at
        // `colunas`.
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
        // `folha` already holds the earlier quotations, so this marks where the present one
        // starts. `colocadas` counts from zero for each quotation and is therefore indexed by the
        // line minus `inicio`.
        const qsizetype inicio = folha.size();
        int contador = 0;
        // The columns each line holds an item of, one bit a column.
        QList<unsigned> colocadas;
        // Appends to `folha` and `colocadas` together, which keeps their indexes in step, and
        // numbers the line from 1 within its quotation. The reference returned is good only until
        // the next append, which may move the list's storage.
        const auto novaLinha = [&]() -> LinhaFolha& {
            LinhaFolha l = cabecalho;
            l.IT_ITEM = ++contador;
            folha << l;
            colocadas << 0u;
            return folha.last();
        };
        // For each column placed so far, the first of its lines with a
        // product and quantity: where an item of a later column may go.
        std::array<QHash<ChaveLinha, qsizetype>, kColunasFolhaCotacao> primeiras;
        // The columns are filled strictly from left to right, because column k looks for its lines
        // in the tables of the columns before it. The first column has none to look in, so each of
        // its items opens a line.
        for (int k = 0; k < colunas; ++k) {
            // Supplies the statement's two parameters by name, in any letter case: C is the
            // quotation's key and F the supplier of column k. Any other name gets no value. It
            // captures by reference, so it must not outlive this turn of the loop.
            db::ParameterLookup valores = [&](const QString& nome) -> std::optional<QVariant> {
                if (nome.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
                    return co;
                if (nome.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
                    return termos[size_t(k)].CFCODIGO;
                return std::nullopt;
            };
            // Read by position: the sheet takes every row once, in order.
            QSqlQuery i = db::executeStatement(db, textoItens, valores);
            while (db::nextRow(i)) {
                const int produto = inteiro(i.value(kItemProduto));
                // The raw value is kept beside its decimal, because only the raw one can tell a
                // null quantity from a zero; temQuantidade is set from it.
                const QVariant qtde = i.value(kItemQtde);
                const Decimal quantidade = decimal(qtde);
                // The department is held as six-digit text, so 12 becomes "000012". A zero becomes
                // "000000", which FonteFolha prints as blank.
                const QString departamento = StrZero(inteiro(i.value(kItemDepartamento)), 6);
                const ChaveLinha chave{produto, quantidadeNormalizada(quantidade)};
                // An index rather than a reference, since adding a line may move the list; -1
                // means that no line has been found yet.
                qsizetype linha = -1;
                // One placement for every later column: the first line of
                // each earlier column with the product and quantity, taken
                // when it is of the item's department.
                for (int j = 0; j < k && linha < 0; ++j) {
                    const auto achada = primeiras[size_t(j)].constFind(chave);
                    // A line that matches in product and quantity but belongs to another
                    // department is passed over, and the search goes on in the next earlier
                    // column.
                    if (achada != primeiras[size_t(j)].constEnd() && folha.at(*achada).FROTA == departamento)
                        linha = *achada;
                }
                // The supplier that opens the line gives it its description, unit, requisition and
                // department. Suppliers placed on it later fill only their own cell, so those
                // fields are not written again.
                if (linha < 0) {
                    novaLinha();
                    linha = folha.size() - 1;
                    LinhaFolha& nova = folha.last();
                    nova.PR_REGISTRO = produto;
                    nova.PR_DESCRICAO = texto(i.value(kItemDescricao));
                    nova.PR_UNDVENDA = texto(i.value(kItemUnidade));
                    nova.RQ_NUMERO = inteiro(i.value(kItemRequisicao));
                    nova.CO_ITEM = inteiro(i.value(kItemCotacao));
                    nova.FROTA = departamento;
                    nova.CodProduto = texto(i.value(kItemCodigo));
                    nova.IT_QTDE = quantidade;
                    nova.temQuantidade = !qtde.isNull();
                }
                ColunaFolha& cel = folha[linha].colunas[size_t(k)];
                cel.CFCODIGO = termos[size_t(k)].CFCODIGO;
                if (analise) {
                    const QVariant vlrUnit = i.value(kItemUnitario);
                    const Decimal unitario = decimal(vlrUnit);
                    // A null price stays an empty text, while a stored zero becomes "R$ 0,00".
                    cel.IT_VLRUNIT = vlrUnit.isNull() ? QString() : QStringLiteral("R$ ") + precoFolha(unitario);
                    // The stored discount is taken as a percentage and turned into an amount: 10
                    // units at 5.00 with 3 give 150 / 100 = 1.50. The footer sums these amounts.
                    cel.IT_VLRDESC =
                        (quantidade * unitario * decimal(i.value(kItemDesconto))).divided(Decimal(100), 2);
                    cel.IT_ALIQ = decimal(i.value(kItemAliquota));
                    cel.IT_TOTALITEM = decimal(i.value(kItemTotal));
                }
                // Marks that column k has an item on this line; column 2, for instance, sets the
                // value 4. The pass after the reading loop uses the mark to pick the lines that go
                // into the column's table.
                colocadas[linha - inicio] |= 1u << k;
            }
            // The column is complete: its first line of each product and
            // quantity, in the sheet's order.
            for (qsizetype n = inicio; n < folha.size(); ++n)
                if (colocadas[n - inicio] & (1u << k))
                    primeiras[size_t(k)].insert(
                        ChaveLinha{folha[n].PR_REGISTRO, quantidadeNormalizada(folha[n].IT_QTDE)}, n);
        }
        // Padding waits until all columns are placed, so filler lines never enter the tables and
        // cannot be matched by an item. A quotation with no items becomes a whole sheet of
        // fillers, and one that already has enough lines gets none.
        while (contador < kLinhasFolhaCotacao)
            novaLinha().PR_DESCRICAO = QString(15, u' ') + QStringLiteral("***");
        // Every line carries every column's heading and terms.
        for (qsizetype n = inicio; n < folha.size(); ++n)
            for (int k = 0; k < colunas; ++k) {
                // The filler lines and the empty cells need these too: the page header and the
                // footer read them from whichever row is current. CFCODIGO is not copied, so it is
                // set only in cells that hold an item.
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

// Converts millimetres to the report's units at 300 to the inch, with 25.4 mm to the inch; 10 mm
// come to about 118 units.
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

// Zero prints as nothing. The test is made on the formatted text, so it depends on the mask's two
// decimals and on the decimal comma.
QString valorFolha(const Decimal& d)
{
    const QString t = ui::formatNumber(d, QStringLiteral("#,###,##0.00"));
    return t == QLatin1String("0,00") ? QString() : t;
}

// The price columns: where each starts, in millimetres.
const double kColunasPreco[kColunasFolhaCotacao] = {138.1, 173.3, 208.2, 243.2};

// The sheet's lines as the report reads them: each field worked out from its
// line when the layout asks for it, the sums' figures given as they are.
class FonteFolha : public ui::ReportDataSource {
public:
    // Builds the quantity mask from the number of decimals: 3 gives "0.000", and 0 gives "0"
    // without a point.
    FonteFolha(const QList<LinhaFolha>& folha, int casas)
        : folha_(folha),
          mascaraQtde_(casas > 0 ? QStringLiteral("0.") + QString(casas, u'0') : QStringLiteral("0"))
    {
    }
    int rowCount() const override { return int(folha_.size()); }
    // Takes the row unchecked; value() and decimal() test the range each time they are called.
    void moveTo(int row) override { atual_ = row; }
    // Resolves the name to a kind and a column, then reads the current line. An unknown name or a
    // row outside the list gives an invalid QVariant.
    QVariant value(const QString& field) const override
    {
        const Campo c = campo(field);
        if (c.tipo == Tipo::Nenhum || atual_ < 0 || atual_ >= folha_.size())
            return {};
        const LinhaFolha& l = folha_.at(atual_);
        // Fields that belong to the line carry column 0, so the index is valid for them as well,
        // although they do not use the cell.
        const ColunaFolha& col = l.colunas[size_t(c.coluna)];
        switch (c.tipo) {
        case Tipo::Numero:
            return l.CO_NUMERO;
        case Tipo::Item:
            return l.IT_ITEM;
        case Tipo::CodProduto:
            return l.CodProduto;
        case Tipo::Descricao:
            return l.PR_DESCRICAO;
        case Tipo::Qtde:
            // Both a zero and a null quantity print blank, which also leaves the filler lines
            // clean of figures.
            return l.IT_QTDE.isZero() || !l.temQuantidade ? QString() : ui::formatNumber(l.IT_QTDE, mascaraQtde_);
        case Tipo::Unidade:
            return l.PR_UNDVENDA;
        case Tipo::Requisicao:
            return l.RQ_NUMERO > 0 ? StrZero(l.RQ_NUMERO, 6) : QString();
        case Tipo::Frota:
            return l.FROTA == QLatin1String("000000") ? QString() : l.FROTA;
        case Tipo::Data:
            return l.CO_DATA;
        case Tipo::Comprador:
            return l.US_NOME;
        case Tipo::Empresa:
            return l.EMPRESA;
        case Tipo::Obs:
            return l.obs;
        case Tipo::Cabecalho:
            return l.Cabecalho;
        case Tipo::Cnpj:
            return l.Cnpj;
        case Tipo::Fantasia:
            return col.FO_FANTASIA;
        case Tipo::Unitario:
            return col.IT_VLRUNIT == QLatin1String("R$ 0,00") ? QString() : col.IT_VLRUNIT;
        case Tipo::Desconto:
            // The three summed figures are given as plain decimal text without a mask; the footer
            // formats their sums.
            return col.IT_VLRDESC.toString();
        case Tipo::Aliquota:
            return col.IT_ALIQ.toString();
        case Tipo::Total:
            return col.IT_TOTALITEM.toString();
        case Tipo::Condicao:
            return col.FO_DESCRICAO;
        case Tipo::Validade:
            return col.PC_DTVALIDADE.isValid() ? col.PC_DTVALIDADE.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        case Tipo::Frete:
            return valorFolha(col.PC_VLRFRETE);
        case Tipo::Contato:
            return col.FC_NOME;
        case Tipo::Telefone:
            // A telephone mask with no digits in it counts as no telephone.
            return col.FC_TEL.trimmed() == QLatin1String("(  )    -") ? QString() : col.FC_TEL;
        case Tipo::Nenhum:
            break;
        }
        return {};
    }
    // Gives the summed fields as exact decimals, without passing through formatted text. Other
    // names, known or not, go to the base class, while a row outside the list yields a default
    // Decimal.
    Decimal decimal(const QString& field) const override
    {
        const Campo c = campo(field);
        if (atual_ < 0 || atual_ >= folha_.size())
            return Decimal();
        const ColunaFolha& col = folha_.at(atual_).colunas[size_t(c.coluna)];
        switch (c.tipo) {
        case Tipo::Desconto:
            return col.IT_VLRDESC;
        case Tipo::Aliquota:
            return col.IT_ALIQ;
        case Tipo::Total:
            return col.IT_TOTALITEM;
        default:
            return ReportDataSource::decimal(field);
        }
    }

private:
    enum class Tipo {
        Nenhum, Numero, Item, CodProduto, Descricao, Qtde, Unidade, Requisicao, Frota, Data, Comprador, Empresa,
        Obs, Cabecalho, Cnpj, Fantasia, Unitario, Desconto, Aliquota, Total, Condicao, Validade, Frete, Contato,
        Telefone
    };
    // The defaults are what QHash::value returns for a name it does not hold, so an unknown field
    // arrives as Nenhum with a valid column.
    struct Campo {
        Tipo tipo = Tipo::Nenhum;
        int coluna = 0;
    };
    // The fields by their upper-case names; a supplier's cell names end in
    // its column's suffix (none, 1, 2, 3), its total in the column's number.
    static Campo campo(const QString& nome)
    {
        // Built once, on the first call, and shared by all instances after that.
        static const QHash<QString, Campo> campos = [] {
            QHash<QString, Campo> h;
            const std::pair<const char*, Tipo> daLinha[] = {
                {"CO_NUMERO", Tipo::Numero},    {"IT_ITEM", Tipo::Item},       {"CODPRODUTO", Tipo::CodProduto},
                {"PR_DESCRICAO", Tipo::Descricao}, {"IT_QTDE", Tipo::Qtde},    {"PR_UNDVENDA", Tipo::Unidade},
                {"RQ_NUMERO", Tipo::Requisicao}, {"FROTA", Tipo::Frota},       {"CO_DATA", Tipo::Data},
                {"US_NOME", Tipo::Comprador},   {"EMPRESA", Tipo::Empresa},    {"OBS", Tipo::Obs},
                {"CABECALHO", Tipo::Cabecalho}, {"CNPJ", Tipo::Cnpj}};
            for (const auto& [n, t] : daLinha)
                h.insert(QString::fromLatin1(n), {t, 0});
            const std::pair<const char*, Tipo> daColuna[] = {
                {"FO_FANTASIA", Tipo::Fantasia}, {"IT_VLRUNIT", Tipo::Unitario}, {"IT_VLRDESC", Tipo::Desconto},
                {"IT_ALIQ", Tipo::Aliquota},    {"FO_DESCRICAO", Tipo::Condicao}, {"PC_DTVALIDADE", Tipo::Validade},
                {"PC_VLRFRETE", Tipo::Frete},   {"FC_NOME", Tipo::Contato},     {"FC_TEL", Tipo::Telefone}};
            for (int k = 0; k < kColunasFolhaCotacao; ++k) {
                for (const auto& [n, t] : daColuna)
                    h.insert(QString::fromLatin1(n) + sufixoFolha(k), {t, k});
                // The totals are numbered from 1 while the other cells use the suffix: column 0
                // has IT_VLRUNIT and IT_TOTALITEM1, column 2 has IT_VLRUNIT2 and IT_TOTALITEM3.
                h.insert(QStringLiteral("IT_TOTALITEM%1").arg(k + 1), {Tipo::Total, k});
            }
            return h;
        }();
        // The layout asks for names such as "Cabecalho" and "obs", so they are raised to the upper
        // case of the keys.
        return campos.value(nome.toUpper());
    }

    // A copy of its own, so the report does not depend on the caller's list staying alive.
    QList<LinhaFolha> folha_;
    QString mascaraQtde_;
    // Before the first moveTo there is no current row, and value() answers nothing.
    int atual_ = -1;
};

}  // namespace

// Builds the report from top to bottom: page settings and sums, page header, item band, then the
// footer of the group that holds one quotation. Positions are written in millimetres and converted
// by mm().
ui::BandedReport RelatorioFolhaCotacao(const QList<LinhaFolha>& folha, const QImage& logo)
{
    // The number of decimals is the length of the configured text, not its value.
    const int casas = int(configuracaoEmpresa().casasEntrada.size());
    ui::BandedReport r;
    r.title = QString::fromUtf8("Cotação de Preços");
    // A4 landscape in the units of kMm: 297 by 210 mm. With the 10 mm margin on each side, 277 mm
    // are left, the width of the frames below.
    r.pageSize = QSizeF(3508, 2480);
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 10;
    r.leftMargin = mm(10);
    r.topMargin = mm(10);
    r.bottomMargin = mm(10);
    r.printIfEmpty = true;
    r.source = std::make_shared<FonteFolha>(folha, casas);
    for (int k = 0; k < kColunasFolhaCotacao; ++k) {
        const QString s = sufixoFolha(k);
        // The sums' names count from 0 and must match those the footer asks for. The field of the
        // total counts from 1, as FonteFolha registers it.
        r.totals << ui::ReportTotal{QStringLiteral("total%1").arg(k),
                                    QStringLiteral("IT_TOTALITEM%1").arg(k + 1),
                                    {}}
                 << ui::ReportTotal{QStringLiteral("desconto%1").arg(k), "IT_VLRDESC" + s, {}}
                 << ui::ReportTotal{QStringLiteral("ipi%1").arg(k), "IT_ALIQ" + s, {}};
    }
    // Makes an expression that prints one field. The name is captured by value, because the
    // expression runs when the report is printed, after this function has returned.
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
                      // Only a text of exactly 14 characters is punctuated: "11222333000144"
                      // prints as "11.222.333/0001-44". Any other length prints as it is.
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
    // A heading's place and width in millimetres; the width counts only for those aligned to the
    // right. The same figures appear in the cells of the item band, so moving a column means
    // changing both.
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
    // Grouping by number relies on the lines of a quotation lying together in the list, as
    // MontarFolhasCotacao leaves them.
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
    // The vertical rules fall in the gaps between cells: the description ends at 27.8 + 58.2 =
    // 86.0, the rule is at 86.6 and the quantity starts at 87.1.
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
    // One footer row: its title and a function that gives the text for supplier column k, so each
    // row is described once and drawn for all the columns.
    struct Linha {
        const char* titulo;
        std::function<QString(const ui::ReportContext&, int)> valor;
    };
    // The price, discount and IPI rows take the report's sums; the others take the terms that
    // every line carries.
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
    // The top of the row being drawn, in millimetres. The first row's text is at 6 and the rule
    // under it at 7.2; each later row lies 5.6 further down.
    double y = 2;
    for (const Linha& l : linhasRodape) {
        rodape << RIF::label(mm(90), mm(y + 4), QString::fromUtf8(l.titulo))
                      .size(9)
                      .setBold()
                      .aligned(RIF::Align::Right, mm(45.2));
        for (int k = 0; k < kColunasFolhaCotacao; ++k) {
            // Copied into the expression because `linhasRodape` is local and will be gone when the
            // report is printed.
            const auto valor = l.valor;
            rodape << RIF::expr(mm(kColunasPreco[k]), mm(y + 4),
                                [valor, k](const ui::ReportContext& c) { return valor(c, k); })
                          .size(9)
                          .aligned(RIF::Align::Right, mm(33.1));
        }
        y += 5.6;
        rodape << RIF::line({mm(137.3), mm(y - 0.4)}, {mm(277), mm(y - 0.4)});
    }
    // Drawn after the rows, since the length of these rules comes from the final `y`.
    for (int k = 0; k < kColunasFolhaCotacao; ++k)
        rodape << RIF::line({mm(kColunasPreco[k] - 0.8), mm(1.6)}, {mm(kColunasPreco[k] - 0.8), mm(y - 0.4)});
    cotacao.footer << ui::ReportBand(mm(45.5), rodape);
    // The group is added last, when its footer is already in place.
    r.groups << cotacao;
    return r;
}

}  // namespace kv::purchasing
