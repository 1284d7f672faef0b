/*
 * Prints a stored report's result as text lines, handing each finished line to a callback. The
 * constructor copies the level flags and finds the title items of each level; imprimir then
 * resolves the result columns, resets the levels and walks the rows once. On a break the old
 * groups' totals go out before the new row is summed, then closings and new titles, then the row's
 * detail. niveis_ carries the group values and running sums from row to row, and colunaDoItem_,
 * filled by imprimir, must match d_.itens index by index before a title, sum or detail is built.
 */
#include "reportgen/ReportRun.h"

#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "db/ReadOnlyQuery.h"
#include "reportgen/ReportValues.h"

namespace kv::reportgen {

namespace {

// Appends `texto` at column `coluna` (from 1) of `linha`, then `intervalo`
// blanks.
void colocar(QString& linha, int coluna, const QString& texto, int intervalo)
{
    // With an empty line and coluna 5 this adds 4 blanks, so the text starts at column 5. Items of
    // one line are expected in ascending column order, since text can only be appended.
    linha += Space(coluna - int(linha.size()) - 1) + texto + Space(intervalo);
}

int coluna(db::ReadOnlyQuery& r, const QString& campo)
{
    const int i = r.indexOf(campo);
    // The field is looked up without its table name. A missing one ends the run with the
    // statement's text in the error.
    if (i < 0)
        throw db::DatabaseError(QStringLiteral("Campo não encontrado no resultado: %1").arg(campo), r.sql());
    return i;
}

}  // namespace

ExecucaoDoRelatorio::ExecucaoDoRelatorio(const DefinicaoDoRelatorio& definicao, int linhasDetalhe)
    : d_(definicao), linhasDetalhe_(linhasDetalhe)
{
    for (int n = 0; n < 3; ++n) {
        const NivelDoRelatorio& nv = d_.niveis[size_t(n)];
        Nivel& nivel = niveis_[size_t(n)];
        nivel.titulo = nv.titulo;
        nivel.totalizar = nv.totalizar;
        nivel.fechamento = nv.fechamento;
        // titulos keeps item positions, not copies, because the same index serves d_.itens and
        // colunaDoItem_. A titQuebra of "2" puts the item on the second level's title line.
        for (qsizetype i = 0; i < d_.itens.size(); ++i)
            if (d_.itens.at(i).titQuebra == QString::number(n + 1))
                nivel.titulos << int(i);
    }
}

std::array<QString, 3> ExecucaoDoRelatorio::linhasDeTitulo(const DefinicaoDoRelatorio& definicao)
{
    std::array<QString, 3> linhas;
    for (const ItemDoRelatorio& it : definicao.itens)
        if (it.linha >= 1 && it.linha <= 3)
            colocar(linhas[size_t(it.linha - 1)], it.coluna, PadR(it.titulo, it.tamanho), it.intervalo);
    return linhas;
}

void ExecucaoDoRelatorio::zerar(Nivel& n)
{
    // The fresh list holds one entry with an empty key, which linhaDoTotal passes over.
    n.somas = {Soma{}};
}

// Needs a level with at least one title item, as first() must not be called on an empty list;
// imprimir checks this before both calls.
QString ExecucaoDoRelatorio::linhaDoTitulo(const Nivel& n, db::ReadOnlyQuery& r) const
{
    // Each title field: its label, then its value, then its interval; the
    // line starts at the first field's column.
    QString linha = Space(d_.itens.at(n.titulos.first()).coluna);
    for (int i : n.titulos) {
        const ItemDoRelatorio& it = d_.itens.at(i);
        linha += it.titulo + textoDoValor(r.value(colunaDoItem_.at(i))) + Space(it.intervalo);
    }
    return linha;
}

// TOTAL fills the first five columns, so a sum at column 20 gets 14 blanks before it.
QString ExecucaoDoRelatorio::linhaDoTotal(const Nivel& n) const
{
    QString linha = QStringLiteral("TOTAL");
    for (const Soma& s : n.somas)
        if (!s.chave.isEmpty())
            colocar(linha, s.coluna, PadL(valorNoPadrao(s.soma, s.mascara), s.tamanho), s.intervalo);
    return linha;
}

void ExecucaoDoRelatorio::fechamento(const Nivel& n, const Saida& saida) const
{
    if (n.fechamento == QLatin1String("1")) {
        saida(QString());
    } else if (n.fechamento == QLatin1String("2")) {
        saida(Replicate(QStringLiteral("-"), d_.colunas()));
    } else if (n.fechamento == QLatin1String("3")) {
        int primeira = 0;
        for (const ItemDoRelatorio& it : d_.itens)
            if (it.linha > 0) {
                primeira = it.linha;
                break;
            }
        for (int i = 0; i < linhasDetalhe_ - primeira + 1; ++i)
            saida(QString());
    }
}

void ExecucaoDoRelatorio::somar(db::ReadOnlyQuery& r)
{
    for (qsizetype i = 0; i < d_.itens.size(); ++i) {
        const ItemDoRelatorio& it = d_.itens.at(i);
        if (it.linha == 0 || !it.soma)
            continue;
        const QString chave = it.arquivo + QLatin1Char('.') + it.campo;
        const Decimal valor = valorDoCampo(r.value(colunaDoItem_.at(i)));
        // Three rows of 0.333 total 0.99 on level 1, where each is added as 0.33, and 0.999 on the
        // other two.
        for (int n = 0; n < 3; ++n) {
            // Level 1 adds each value rounded to cents; levels 2 and 3 as read.
            const Decimal parcela = n == 0 ? Arredondar(valor, 2, 0) : valor;
            QList<Soma>& somas = niveis_[size_t(n)].somas;
            // The first item seen with a key fixes the column, pattern and width of its total;
            // later values with that key just add to the sum.
            auto s = std::find_if(somas.begin(), somas.end(), [&chave](const Soma& e) { return e.chave == chave; });
            if (s == somas.end())
                somas.append({chave, parcela, it.coluna, it.mascaraDes, it.tamanho, it.intervalo});
            else
                s->soma += parcela;
        }
    }
}

void ExecucaoDoRelatorio::detalhe(db::ReadOnlyQuery& r, const Saida& saida)
{
    std::array<QString, 3> linhas;
    for (qsizetype i = 0; i < d_.itens.size(); ++i) {
        const ItemDoRelatorio& it = d_.itens.at(i);
        if (it.linha < 1 || it.linha > 3)
            continue;
        const QVariant valor = r.value(colunaDoItem_.at(i));
        QString texto;
        if (it.linha == 1 && it.mascara == QLatin1String("3")) {
            texto = PadL(valorNoPadrao(valorDoCampo(valor), it.mascaraDes), it.tamanho);
        } else {
            const QString mascara =
                it.linha == 1 && !it.mascaraDes.isEmpty() ? it.mascaraDes + QStringLiteral(";0;_") : it.mascaraDes;
            // left() returns the whole string for a negative length, so qMax makes a negative
            // width give an empty text instead.
            texto = PadR(textoComMascara(valor, mascara), it.tamanho).left(qMax(0, it.tamanho));
        }
        colocar(linhas[size_t(it.linha - 1)], it.coluna, texto, it.intervalo);
    }
    saida(linhas[0]);
    for (int l = 1; l < 3; ++l)
        if (!linhas[size_t(l)].trimmed().isEmpty())
            saida(linhas[size_t(l)]);
    if (d_.separador == QLatin1String("2"))
        saida(Replicate(QStringLiteral("-"), d_.colunas()));
}

void ExecucaoDoRelatorio::imprimir(db::ReadOnlyQuery& r, const Saida& saida)
{
    // Cleared first, or a second run on the same object would append after the first run's columns
    // and the indexes would point at the old ones.
    colunaDoItem_.clear();
    for (const ItemDoRelatorio& it : d_.itens)
        colunaDoItem_ << coluna(r, it.campo);
    for (int n = 0; n < 3; ++n) {
        const NivelDoRelatorio& nv = d_.niveis[size_t(n)];
        // campoQuebra wins over campo when both are filled. With neither, the level stays at -1
        // and no value is read for it.
        const QString campo = !nv.campoQuebra.isEmpty() ? nv.campoQuebra : nv.campo;
        Nivel& nivel = niveis_[size_t(n)];
        nivel.campoQuebra = campo.isEmpty() ? -1 : coluna(r, campo);
        nivel.valor.clear();
        zerar(nivel);
    }
    if (!r.next())
        return;
    const auto valorDe = [&r](const Nivel& n) { return textoDoValor(r.value(n.campoQuebra)); };
    for (Nivel& n : niveis_)
        if (n.campoQuebra >= 0)
            n.valor = valorDe(n);
    for (const Nivel& n : niveis_)
        if (!n.valor.isEmpty() && n.titulo && !n.titulos.isEmpty())
            saida(linhaDoTitulo(n, r));
    std::array<QString, 3> daLinha;
    // The check for an empty result has already moved to the first row, so the body runs before
    // asking for the next one.
    do {
        // Each level's value in this row, read once for the row.
        for (size_t k = 0; k < niveis_.size(); ++k)
            daLinha[k] = niveis_[k].campoQuebra >= 0 ? valorDe(niveis_[k]) : QString();
        // Inner levels total first, and before somar adds this row, so a total covers just the
        // finished group. Rows A/x 10, A/y 5 and B/z 7 print 10 for level 2 at the second row,
        // then 5 for level 2 and 15 for level 1 at the third.
        for (int k = 2; k >= 0; --k) {
            Nivel& n = niveis_[size_t(k)];
            if (!n.valor.isEmpty() && n.valor != daLinha[size_t(k)] && n.totalizar) {
                saida(linhaDoTotal(n));
                zerar(n);
            }
        }
        for (size_t k = 0; k < niveis_.size(); ++k) {
            Nivel& n = niveis_[k];
            if (n.valor.isEmpty() || n.valor == daLinha[k])
                continue;
            const bool imprime = n.titulo && !n.titulos.isEmpty();
            if (imprime)
                fechamento(n, saida);
            // The value moves on even when the level prints no titles, or the next row of the same
            // group would count as another break. The closing comes before it and the new title
            // after.
            n.valor = daLinha[k];
            if (imprime)
                saida(linhaDoTitulo(n, r));
        }
        somar(r);
        detalhe(r, saida);
    } while (r.next());
    // No later row ends the last groups, so their totals are printed here, inner level first and
    // without a closing.
    for (int k = 2; k >= 0; --k) {
        const Nivel& n = niveis_[size_t(k)];
        if (!n.valor.isEmpty() && n.totalizar)
            saida(linhaDoTotal(n));
    }
}

}  // namespace kv::reportgen
