#include "finance/bankfiles/OcorrenciasTitPagar.h"

#include "finance/bankfiles/LeituraRetorno.h"
#include "finance/bankfiles/OcorrenciasPagamento.h"

namespace kv::finance::bankfiles {

OcorrenciasArquivo CarregarArquivoOcorrencias(const QStringList& linhas)
{
    struct Detalhe {
        int titulo;
        QString linha;
    };
    QList<Detalhe> detalhes;
    QList<int> chaves;
    for (int i = 0; i < linhas.size(); ++i) {
        const int titulo = NumeroTitulo(CampoTituloLinha(linhas[i]), i + 1);
        if (titulo <= 0)
            continue;
        detalhes << Detalhe{titulo, linhas[i]};
        chaves << titulo;
    }
    const QHash<int, TituloVisao> titulos = TitulosDaVisao(chaves);
    OcorrenciasArquivo lido;
    for (const Detalhe& d : detalhes) {
        const auto t = titulos.constFind(d.titulo);
        if (t == titulos.constEnd())
            continue;
        TituloOcorrencia o;
        o.titulo = *t;
        o.NumeroAtribBAnco = Posicoes(d.linha, 203, 222).left(16);
        o.oc = CodigosCnab240(d.linha);
        lido.titulos << o;
        for (const QString& codigo : o.oc) {
            if (codigo.trimmed().isEmpty())
                continue;
            bool ja = false;
            for (const LegendaOcorrencia& l : lido.legenda)
                ja = ja || l.ocorrencia == codigo;
            if (!ja)
                lido.legenda << LegendaOcorrencia{d.titulo, codigo, TextoOcorrencia(codigo)};
        }
    }
    return lido;
}

}  // namespace kv::finance::bankfiles
