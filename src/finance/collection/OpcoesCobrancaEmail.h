#pragma once

#include <QString>

namespace kv::finance_collection {

// What the collection-by-e-mail form keeps between uses, in the INI section
// it shares with the boleto issue form ("FRMPrintBoleto" of KVMARLO.INI): a
// slip option typed in one form is the other's default.
struct OpcoesCobrancaEmail {
    QString assunto;
    QString mensagem;  // lines joined with '\n' (stored joined with "|")
    bool porEmissao = false, porVencimento = false;
    QString dataInicial, dataFinal;
    QString cliente, tipo, empresa, conta, carteira;
    QString docInicial, docFinal, referencia;
    bool contrato = false, soNaoEnviados = false, assinatura = false;
    QString instrucoes;  // up to six lines joined with '\n'
    QString textoDemonstrativo, localPagamento;
    bool percentual = false, valor = false, percDesc = false, vDesc = false;
    QString multa, mora, protesto, desc1, dtDesc1, desc2, dtDesc2;
    int instrucao1 = 0, instrucao2 = 0;
    bool imprimeItens = false;
    double margem = 0;

    static OpcoesCobrancaEmail Carregar();
    void Gravar() const;
};

}  // namespace kv::finance_collection
