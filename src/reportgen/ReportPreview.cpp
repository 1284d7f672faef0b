/*
 * Measures the three title lines of a report definition against its print width and words the
 * resulting hints and warnings. montar takes a snapshot that the other instance methods read, so
 * it must be built again after the definition changes; mensagemDaQuebra needs no snapshot.
 */
#include "reportgen/ReportPreview.h"

#include "reportgen/ReportRun.h"

namespace kv::reportgen {

VisualizacaoDoRelatorio VisualizacaoDoRelatorio::montar(const DefinicaoDoRelatorio& d)
{
    VisualizacaoDoRelatorio v;
    v.maximoColunas = d.colunas();
    v.larguraDoPainel = v.maximoColunas == 80 ? 566 : v.maximoColunas == 132 ? 929 : 1756;
    v.linhas = ExecucaoDoRelatorio::linhasDeTitulo(d);
    return v;
}

// The range test comes first and guards the index. A line that exactly fills the width is not
// exceeded: with 80 columns, 81 characters are the first to count.
bool VisualizacaoDoRelatorio::linhaExcedida(int linha) const
{
    return linha >= 1 && linha <= 3 && linhas[size_t(linha - 1)].size() > maximoColunas;
}

// With 10 characters used, column 11 is the next free one and 12 is proposed. An empty line gives
// 2, and a line outside 1 to 3 gives 0, which is no column.
int VisualizacaoDoRelatorio::colunaProposta(int linha) const
{
    if (linha < 1 || linha > 3)
        return 0;
    const int proximaLivre = int(linhas[size_t(linha - 1)].size()) + 1;
    return proximaLivre + 1;
}

QString VisualizacaoDoRelatorio::dica(int linha) const
{
    const int usadas = linha >= 1 && linha <= 3 ? int(linhas[size_t(linha - 1)].size()) : 0;
    return QStringLiteral("Linha %1\rPosições usadas: %2\rPosições livres: %3")
        .arg(linha)
        .arg(usadas)
        .arg(maximoColunas - usadas);
}

QString VisualizacaoDoRelatorio::aviso() const
{
    QString texto;
    for (int l = 1; l <= 3; ++l)
        if (linhaExcedida(l))
            texto = QStringLiteral("A quantidade de caracteres da linha %1 foi excedido. Alguns caracteres poderão "
                                   "não aparecer no relatório.")
                        .arg(l);
    return texto;
}

// Blank passes before the count is looked at, so it is accepted even without breaks. With two
// breaks "2" passes and "3" is refused.
QString VisualizacaoDoRelatorio::mensagemDaQuebra(const QString& titQuebra, int quebras)
{
    const QString t = titQuebra.trimmed();
    if (t.isEmpty())
        return {};
    if (t != QLatin1String("1") && t != QLatin1String("2") && t != QLatin1String("3"))
        return QStringLiteral("Quebra inválida");
    if (quebras == 0)
        return QStringLiteral("Não é possível informar a quebra, não existem quebras informadas.");
    if (quebras == 1 && t != QLatin1String("1"))
        return QStringLiteral("Não é possível selecionar esta quebra, só existe uma quebra informada.");
    if (quebras == 2 && t == QLatin1String("3"))
        return QStringLiteral("Não é possível selecionar esta quebra, só existem 2 quebras informadas.");
    return {};
}

}  // namespace kv::reportgen
