/*
 * Keeps the split as the texts of the grid and reads the numbers from them afresh when they are
 * needed, so no parsed value can fall out of step with a cell. Typing only stores text; enter
 * checks the cost centre, works out the other amount and says where the cursor goes, and confirmar
 * turns the finished grid into rows to store. The split ends at the first row with a blank cost
 * centre, for the sums as for the confirmation.
 */
#include "finance/payables/CostCentreSplitEditor.h"
#include "db/BrazilianNumber.h"

#include <QLocale>

#include <exception>

namespace kv::finance::payables {

namespace {

const Decimal cem(100);

}  // namespace

Decimal lerNumeroDaCelula(const QString& texto)
{
    return db::BrazilianNumber::decimalOrZero(texto);
}

CostCentreSplitEditor::CostCentreSplitEditor(Decimal totalDaLinha, Resolver resolver)
    : total_(std::move(totalDaLinha)), resolver_(std::move(resolver))
{
    limpar();
}

void CostCentreSplitEditor::limpar()
{
    celulas_.clear();
    garantir(0);
}

// Grows the grid with blank rows until index `linha` exists, but never past linhasMaximas: for
// index 3 a one-row grid becomes four rows.
void CostCentreSplitEditor::garantir(int linha)
{
    while (celulas_.size() <= linha && celulas_.size() < linhasMaximas)
        celulas_.append(Celulas{});
}

void CostCentreSplitEditor::carregar(const QList<SplitRow>& linhas)
{
    limpar();
    for (int i = 0; i < linhas.size() && i < linhasMaximas; ++i) {
        garantir(i);
        celulas_[i] = {linhas[i].deCodigo, formatar(linhas[i].percentual), formatar(linhas[i].valor)};
    }
    // Leaves a blank row after the last loaded one to type in: three stored rows give four, while
    // ninety-nine give no extra.
    garantir(int(linhas.size()));
}

QString CostCentreSplitEditor::celula(int linha, int coluna) const
{
    if (linha < 0 || linha >= celulas_.size())
        return {};
    const Celulas& c = celulas_[linha];
    return coluna == colunaCentro ? c.centro : coluna == colunaPercentual ? c.percentual : c.valor;
}

void CostCentreSplitEditor::digitar(int linha, int coluna, const QString& texto)
{
    if (linha < 0 || linha >= linhasMaximas)
        return;
    garantir(linha);
    Celulas& c = celulas_[linha];
    (coluna == colunaCentro ? c.centro : coluna == colunaPercentual ? c.percentual : c.valor) = texto;
}

// Two decimals with a comma and no thousands separator, the form that goes back into the cells:
// 1234.5 becomes 1234,50.
QString CostCentreSplitEditor::formatar(const Decimal& d)
{
    QString t = d.toString(2);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

CostCentreSplitEditor::Trabalho CostCentreSplitEditor::lerLinha(int linha) const
{
    Trabalho t;
    const Celulas& c = celulas_[linha];
    t.percentual = lerNumeroDaCelula(c.percentual).rounded(2);
    t.valor = lerNumeroDaCelula(c.valor).rounded(2);
    return t;
}

void CostCentreSplitEditor::limparLinha(int linha)
{
    celulas_[linha] = {};
}

Decimal CostCentreSplitEditor::somaPercentuais() const
{
    // Amounts in rows below a gap are not added.
    Decimal s;
    for (int i = 0; i < celulas_.size() && !celulas_[i].centro.trimmed().isEmpty(); ++i)
        s += lerLinha(i).percentual;
    return s;
}

Decimal CostCentreSplitEditor::somaValores() const
{
    Decimal s;
    for (int i = 0; i < celulas_.size() && !celulas_[i].centro.trimmed().isEmpty(); ++i)
        s += lerLinha(i).valor;
    return s;
}

bool CostCentreSplitEditor::okHabilitado() const
{
    // The rows are read rounded to cents, so the total is rounded too; otherwise one with more
    // decimals could never be matched.
    return somaValores() == total_.rounded(2);
}

namespace {

QString milhar(const Decimal& d)
{
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(d.rounded(2).toDouble(), 'f', 2);
}

}  // namespace

QString CostCentreSplitEditor::totalPercentuais() const
{
    return milhar(somaPercentuais());
}

QString CostCentreSplitEditor::totalValores() const
{
    return milhar(somaValores());
}

QString CostCentreSplitEditor::mensagemDiferenca()
{
    return QString::fromUtf8(
        "A soma dos valores dos centros de custos digitado, está diferente do Valor Total do Lançamento.");
}

QString CostCentreSplitEditor::mensagemCentroInexistente()
{
    return QString::fromUtf8("Centro de Custo não encontrado, favor digitá-lo novamente");
}

CostCentreSplitEditor::Resultado CostCentreSplitEditor::enter(int r, int c)
{
    Resultado res;
    res.linha = r;
    if (r < 0 || r >= celulas_.size())
        return res;
    Celulas& cel = celulas_[r];
    if (cel.centro.trimmed().isEmpty()) {
        limparLinha(r);
        res.coluna = colunaCentro;
        return res;
    }
    const int registro = resolver_ ? resolver_(cel.centro.trimmed()) : 0;
    // Without a resolver each code counts as unknown. The typed text stays in the cell to be
    // corrected.
    if (registro <= 0) {
        res.mensagem = mensagemCentroInexistente();
        res.coluna = colunaCentro;
        return res;
    }
    // The other rows of the split, as the grid holds them.
    Decimal outrosPercentuais, outrosValores;
    // Row r is left out because its old amount is about to be replaced; counting it would shrink
    // the room left for the new one.
    for (int i = 0; i < celulas_.size() && !celulas_[i].centro.trimmed().isEmpty(); ++i) {
        if (i == r)
            continue;
        const Trabalho t = lerLinha(i);
        outrosPercentuais += t.percentual;
        outrosValores += t.valor;
    }
    const auto limparEVoltar = [&] {
        limparLinha(r);
        res.coluna = colunaCentro;
        return res;
    };
    // A row that would take more than is left takes what the other rows
    // leave; when they leave nothing it cannot be kept.
    const auto oQueResta = [&](Decimal& p, Decimal& v) {
        // Total 1000 with 800 in the other rows at 80 %: a typed 30 % becomes 20 % and 200,00. The
        // value comes from the money left, not from the percentage, so rounding cannot leave cents
        // over.
        const Decimal sobra = total_ - outrosValores;
        if (sobra.sign() < 0)
            return false;
        p = (cem - outrosPercentuais).abs();
        v = sobra.rounded(2);
        return true;
    };
    // Only the column Enter was pressed on drives the other; a blank amount is passed over without
    // changing anything.
    if (c == colunaPercentual && !cel.percentual.trimmed().isEmpty()) {
        Decimal p = lerNumeroDaCelula(cel.percentual).rounded(2);
        if (p.sign() <= 0)
            return limparEVoltar();
        Decimal v = (p * total_).divided(cem, 2);
        if (outrosPercentuais + p > cem && !oQueResta(p, v))
            return limparEVoltar();
        cel.percentual = formatar(p);
        cel.valor = formatar(v);
    } else if (c == colunaValor && !cel.valor.trimmed().isEmpty()) {
        Decimal v = lerNumeroDaCelula(cel.valor).rounded(2);
        if (v.sign() <= 0)
            return limparEVoltar();
        Decimal p;
        // With a total of 400 and nothing in the other rows, a typed 100 fits and gives 25 %. A
        // zero total has no percentage, and dividing by it is avoided.
        if (v <= total_ - outrosValores)
            p = total_.isZero() ? Decimal() : (v * cem).divided(total_, 2);
        else if (!oQueResta(p, v))
            return limparEVoltar();
        cel.percentual = formatar(p);
        cel.valor = formatar(v);
    }
    // Move on: across the row, then to the next row's cost centre.
    if (c < colunaValor) {
        res.coluna = c + 1;
    } else if (r + 1 < linhasMaximas) {
        // The next row must exist before the cursor is sent to it.
        garantir(r + 1);
        res.linha = r + 1;
        res.coluna = colunaCentro;
    } else {
        res.sairDaGrade = true;
        res.coluna = c;
    }
    return res;
}

CostCentreSplitEditor::Confirmacao CostCentreSplitEditor::confirmar() const
{
    Confirmacao conf;
    const bool primeira = !celulas_.isEmpty() && !celulas_[0].centro.trimmed().isEmpty() &&
                          lerLinha(0).percentual.sign() > 0 && lerLinha(0).valor.sign() > 0;
    if (!primeira) {
        conf.fechar = true;
        return conf;
    }
    if (!okHabilitado()) {
        conf.mensagem = mensagemDiferenca();
        return conf;
    }
    for (int i = 0; i < celulas_.size(); ++i) {
        const QString codigo = celulas_[i].centro.trimmed();
        if (codigo.isEmpty())
            break;
        const Trabalho t = lerLinha(i);
        // Looked up again because digitar stores a code without checking it.
        const int registro = resolver_ ? resolver_(codigo) : 0;
        if (registro <= 0 || t.percentual.sign() <= 0 || t.valor.sign() <= 0)
            continue;
        conf.linhas << SplitRow{registro, codigo, t.percentual, t.valor};
    }
    conf.fechar = conf.substituir = true;
    return conf;
}

}  // namespace kv::finance::payables
