#pragma once

#include <QString>

#include <array>

namespace kv::invoiceprint {

// One invoice in printable form: every value already a text, formatted with
// its mask and chosen among its sources; the layout blocks only place them.
// Emptied (limpar) before each invoice; the item group is set again for
// every item.
struct RegistroImpressao {
    // Identification and dates.
    QString NumeroNota, RegistroNotaTexto, DataEmissao, DataSaida, HoraSaida, NumeroPedido, CondicaoPagamento;

    // Totals.
    QString BaseIcms, ValorIcms, BaseIcmsSubst, ValorIcmsSubst, ValorProdutos, ValorFrete, ValorSeguro,
        OutrasDespesas, ValorIpi, SubTotal, ValorTotalNota, DescontoNota, AliquotaDesconto, ValorSiscomex, ValorIi,
        ValorIss, ValorTotalServicos;

    // Duplicatas.
    QString TotalDuplicatas, ValorExtenso;
    std::array<QString, 6> LinhaDuplicata;  // LinhaDuplicata1 .. 6, filled by the blocks

    // Discount texts.
    QString DescontoItens, TextoDescontoItens, DescontoIcmsZona, TextoDescontoIcms;

    // Stamps (Carimbo[k][m]: stamp k+1, line m+1) and additional data.
    std::array<std::array<QString, 5>, 4> Carimbo;
    std::array<QString, 5> DadosAdicionais;

    // Freight and volumes.
    QString TipoFrete, VolQuantidade1, VolEspecie1, VolMarca1, VolNumero1, VolPesoBruto1, VolPesoLiquido1,
        VolQuantidade2, VolEspecie2, VolMarca2, VolNumero2, VolPesoBruto2, VolPesoLiquido2;

    // Operation nature and seller.
    QString NaturezaCodigo, NaturezaDescricao, CfopOperacao, VendedorCodigo, VendedorNome;

    // Recipient.
    QString CodigoReduzido, Destinatario, DestinatarioComplemento, Endereco, EnderecoNumero, EnderecoComplemento,
        Bairro, Cep, Cidade, Uf, Comprador, Telefone, CnpjCpf, InscricaoEstadual, InscricaoMunicipal,
        InscricaoEstadualEmitente;
    QString CobrancaEndereco, CobrancaNumero, CobrancaCep, CobrancaCidade, CobrancaUf, CobrancaComplemento,
        CobrancaBairro;
    QString EntregaEndereco, EntregaNumero, EntregaCep, EntregaCidade, EntregaUf, EntregaComplemento,
        EntregaBairro;

    // Carrier.
    QString TranspNome, TranspPlaca, TranspPlacaMunicipio, TranspPlacaUf, TranspCnpj, TranspEndereco,
        TranspInscricao;

    // The current item.
    QString ItemProduto, ItemDescricao, ItemComplemento, ItemSituacaoTributaria, ItemUnidade, ItemQuantidade,
        ItemValorUnitario, ItemClassFiscalCompleta, ItemAliquotaDesconto, ItemValorDesconto, ItemValorTotal,
        ItemNumero, ItemPeso, ItemAliquotaIcms, ItemAliquotaIpi, ItemValorIpi;
    std::array<QString, 10> ItemObs;
    QString AliquotaIcmsNota, AliquotaIss;

    // Filled by the service and combined blocks.
    QString DescricaoOperacao, CondicaoServico, DescontarIrrf, TextoServico1, TextoServico2, RetencaoIss,
        RetencaoIrrf, RetencaoInss, TotalServicos;

    // Every text of the invoice emptied for the next one.
    void limpar() { *this = RegistroImpressao{}; }
};

}  // namespace kv::invoiceprint
