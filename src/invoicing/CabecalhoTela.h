#pragma once

#include <QString>

#include <array>

namespace kv::invoicing {

// What the invoice header shows beside its bound fields: the texts of the
// code edits, the descriptions next to them and which groups are visible.
// The header's rules write it; the invoice form shows it and writes back
// what the user types into the code edits.
struct CabecalhoTela {
    // Party kind combo: 0 "Clientes", 1 "Fornecedores", 2 "Cons. Final".
    int tipoParceiro = 0;
    QString codigoParceiro;  // MaCfCodigo, the reduced code
    bool codigoParceiroHabilitado = true;
    QString nomeParceiro;  // StCliente
    QString ufParceiro;    // stUF
    // Seller group (pnVendedor) or buyer group (pnComprador).
    bool mostrarVendedores = true;
    bool mostrarComprador = false;

    QString codigoOperacao;     // MaOd_Registro
    QString descricaoOperacao;  // StOd_Registro
    QString codigoNatureza;     // MaNo_Registro
    QString descricaoNatureza;  // StNF_NATUREZA
    bool mostrarLocalEmbarque = false;   // lblLocEmbarque, dbeLocEmbarque, dblUfembarque
    bool mostrarEmpresaDestino = false;  // DBEdNF_EMPRESADES with its button, label and description
    QString descricaoEmpresaDestino;     // StEmpresa
    QString rotuloOutrasDespesas = QStringLiteral("Outras Despesas");  // lblOutrasDespesas
    // Freight and other expenses typed only outside import natures.
    bool freteOutrasSomenteLeitura = false;

    QString codigoTransportadora;     // MaTr_Registro
    QString descricaoTransportadora;  // StNF_TRANSPORTADORA
    QString codigoFormaPagto;         // EdFo_registro
    QString descricaoFormaPagto;      // StNF_FORMAFPG
    QString mascaraCondicao;          // the edit mask of DBEdNF_CONDICAO (empty: none)

    // The four sellers (EdVe_Registro .. EdVe_Registro4).
    struct Vendedor {
        QString codigo;
        QString descricao;
        // The commission is masked: the plain edit shows `mascara` and the
        // bound commission edit and its label are disabled.
        bool comissaoMascarada = false;
        QString mascara;
    };
    std::array<Vendedor, 4> vendedores;
    int vendedorAtual = 1;    // VendedorAtual: the seller edit entered last, 1 to 4
    QString mascaraComissao;  // MascaraComissao of the last seller read

    QString codigoComprador;     // EdComprador
    QString descricaoComprador;  // stComprador

    // The stamps proposed by the client or the operation, by slot (1 to 5);
    // 0 leaves a slot alone.
    std::array<int, 5> carimbosPropostos{};

    // The form's caption: the base title and the kind of invoice.
    QString tituloBase = QStringLiteral("Nota Fiscal de Saida");
    QString titulo;
};

}  // namespace kv::invoicing
