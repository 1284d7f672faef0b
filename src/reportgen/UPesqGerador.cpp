/*
 * Looks up a dictionary row by its qualified name, and supplies the field width and the starting
 * items of a new cheque layout.
 */
#include "reportgen/UPesqGerador.h"

#include "db/DataSet.h"

namespace kv::reportgen {

bool LocalizarCampo(const QString& texto, db::DataSet& dados, bool voltar)
{
    const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
    const QString arquivo = ponto < 0 ? QString() : texto.left(ponto);
    // The first point divides the text: "CLIENTE.NOME" gives table "CLIENTE" and field "NOME".
    // Without a point arquivo stays empty and the search is skipped.
    const QString campo = ponto < 0 ? texto : texto.mid(ponto + 1);
    const int antes = dados.recNo();
    db::LocateOptions opcoes;
    opcoes.caseInsensitive = true;
    const bool achou = !arquivo.isEmpty() &&
                       dados.locate(QStringLiteral("T_Arquivo;TF_Campo"), QVariantList{arquivo, campo}, opcoes);
    // The row is put back whether or not the search succeeded; a record number of 0 or less is not
    // restored.
    if (voltar && antes > 0)
        dados.setRecNo(antes);
    return achou;
}

int larguraDoCampoDoDicionario(int tamanho, int decimais)
{
    return tamanho + decimais;
}

QList<ItemPadraoDoCheque> itensPadraoDoCheque()
{
    return {{1, 50, "VALOR", 18, ""},       {3, 17, "EXTENSO1", 94, "1"}, {5, 3, "EXTENSO2", 108, "1"},
            {6, 3, "FAVORECIDO", 108, ""},  {8, 49, "DATA", 60, "2"},
            {16, 49, "Fim do Formulário", 60, "2"}};
}

}  // namespace kv::reportgen
