#pragma once

#include <QList>
#include <QString>

#include <array>

namespace kv::reportgen {

// One field of a stored text report (AARELATORIOFIELD).
struct ItemDoRelatorio {
    int linha = 0;   // RF_LINHA: 1 to 3; 0 selected but not printed
    int coluna = 0;  // RF_COLUNA, from 1
    QString arquivo; // T_ARQUIVO
    QString campo;   // TF_CAMPO, also the result column's name
    QString titulo;  // RF_TITULO
    QString mascara;    // RF_MASCARA: "0" typed, "1" CPF, "2" CNPJ, "3" numeric
    QString mascaraDes; // RF_MASCARADES
    int tamanho = 0;    // TF_TAMANHO
    bool soma = false;  // TF_SOMA "S"
    int intervalo = 0;  // RF_INTERVALO
    QString titQuebra;  // RF_TITQUEBRA: "1", "2", "3" or blank
    QString extenso;    // RF_EXTENSO: kept only
};

// One break level of a definition.
struct NivelDoRelatorio {
    QString arquivo;        // R_ARQUIVOn: the table joined for the level
    QString campo;          // R_CAMPOn: its joining field
    bool titulo = false;    // R_TITULOn "S"
    bool totalizar = false; // R_TOTALIZARn "S"
    QString fechamento;     // R_FECHAMENTOn: "0" to "3"
    QString arquivoQuebra;  // R_ARQUIVOQUEBRAn
    QString campoQuebra;    // R_CAMPOQUEBRAn
};

// A stored text-report definition (AARELATORIO) with its items in the order
// of their line and column.
struct DefinicaoDoRelatorio {
    int registro = 0;
    int codigo = 0;  // R_CODIGO
    QString descricao;
    QString modo, tipo, forma, separador, padrao;
    int linhasDetalhe = 0;
    int quebras = 0;
    std::array<NivelDoRelatorio, 3> niveis;
    QString sistema;
    QString logotipo;
    QString menu;    // R_MENU
    QString modelo;  // R_MODELO: kept only
    std::array<QString, 3> filtros;
    QList<ItemDoRelatorio> itens;

    // The print width: 80, 132 or 250 columns.
    int colunas() const;

    // Reads definition `registro` and its items; an unknown key gives an
    // empty definition (registro 0).
    static DefinicaoDoRelatorio carregar(int registro);
};

}  // namespace kv::reportgen
