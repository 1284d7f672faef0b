/*
 * Expands the rows of a duplicating label template into one row per printed label, and hands back
 * the rows of other templates unchanged. The column list is settled first, so blank labels and
 * copies come out with the same width.
 */
#include "reportgen/CopiasDaEtiqueta.h"

#include "reportgen/ModelosDeRelatorio.h"

namespace kv::reportgen {

LinhasDoModelo linhasParaImprimir(const ModeloDeRelatorio& m, const LinhasDoModelo& relatorio, int pular)
{
    if (!(m.etiqueta() && m.duplica()))
        return relatorio;
    LinhasDoModelo saida;
    saida.colunas = relatorio.colunas;
    const auto indice = [&saida](const QString& nome) {
        for (int i = 0; i < saida.colunas.size(); ++i)
            if (saida.colunas[i].compare(nome, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    int duplicacao = indice(QStringLiteral("DUPLICACAO"));
    if (duplicacao < 0) {
        saida.colunas << QStringLiteral("DUPLICACAO");
        duplicacao = int(saida.colunas.size()) - 1;
    }
    const int largura = int(saida.colunas.size());
    for (int i = 0; i < pular; ++i)
        saida.linhas << QVariantList(largura);
    const bool fixo = m.opcaoFuncRel != QLatin1String("0");
    const int coluna = m.campo.trimmed().isEmpty() ? -1 : indice(m.campo.trimmed());
    for (const QVariantList& linha : relatorio.linhas) {
        // A missing or non-numeric value converts to 0, and a count of 0 or less prints no label
        // for that row.
        int copias = 0;
        if (fixo)
            copias = m.qtdeDupl;
        else if (coluna >= 0)
            copias = linha.value(coluna).toInt();
        for (int c = 1; c <= copias; ++c) {
            QVariantList copia = linha;
            // The report's row lacks an added DUPLICACAO column, so it must grow before the copy
            // number, stored as text, goes in.
            copia.resize(largura);
            copia[duplicacao] = QString::number(c);
            saida.linhas << copia;
        }
    }
    return saida;
}

}  // namespace kv::reportgen
