#pragma once

#include "finance/bankfiles/ArquivoPagamento.h"
#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/TitulosVisao.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace kv::finance::bankfiles {

// A title a return file's segment J names, as the cancellation form lists
// it: marked ("S") or not ("N") for cancellation.
struct TituloCancelamento {
    TituloVisao titulo;
    QString Cancelar = QStringLiteral("N");
    QString Cod_barra;         // the stored typed line (47 digits for a boleto)
    QString cod_banco;         // its first three characters: the boleto's bank
    QString NumeroAtribBAnco;  // the number the bank gave the payment, to 16
    QList<int> titulosPagos;   // after PrepararTitulos: every key the row stands for
};

// The titles of the segments J of a return file ("3" at 8, "J" at 14, the
// title at 183-202, the bank's number at 203-222 of the title's first J
// line), in file order, all unmarked. Throws RemessaErro: "Arquivo não
// encontrado.", "Arquivo vazio.", "Títulos não encontrados." (warnings), or
// a title number that is not a number.
QList<TituloCancelamento> CarregarTitulosCancelamento(const QString& caminho);

// The rows the writers read: the marked rows only, a marked row with the
// typed line of one already taken added to that row's value.
QList<TituloCancelamento> PrepararTitulos(const QList<TituloCancelamento>& titulos);

struct EntradaCancelamento {
    QList<TituloCancelamento> remessa;  // PrepararTitulos
    ContaPagadora conta;
    EmpresaRemessa empresaAtual;  // code, name and CNPJ of the settings; address of its row
    int numeroArquivo = 0;
    QDateTime agora;
};

// The exclusion files of banks 033 and 001 (movement "9"): a batch "30" of
// the boletos of the bank itself and a batch "31" of the others (bank 001:
// those with a boleto bank), each only when it has a title; every record 240
// characters. The checks throw RemessaErro in their order.
ArquivoGerado GerarCancelamento033(const EntradaCancelamento& entrada);
ArquivoGerado GerarCancelamento001(const EntradaCancelamento& entrada);

// The save dialog's preset name: "C" and the date and time as YYYYMMDDHHNN.
QString NomeCancelamento(const QDateTime& agora);

// One "Gerar" of the cancellation form:
//
//     CancelamentoRemessa run(titulos, conta, empresa);
//     run.preparar();                       // the marks, the stored number
//     run.gerar(typedNumber, clock);        // the lines
//     run.gravar(path);                     // file and next number together
class CancelamentoRemessa {
public:
    CancelamentoRemessa(QList<TituloCancelamento> titulos, ContaPagadora conta, EmpresaRemessa empresaAtual);

    // "Não existem títulos para cancelamento.", "Nenhum título selecionado
    // para cancelamento." (warnings); then the rows and the stored number.
    void preparar();
    // Bank 001 offers the stored number for confirmation; bank 033 uses it.
    bool pedeNumero() const { return conta_.BC_CODIGO == 1; }
    int numeroLido() const { return numeroLido_; }
    const ArquivoGerado& gerar(const QString& numeroConfirmado, const QDateTime& agora);
    // Saves the file (Windows-1252, CR LF) and stores the number used + 1 in
    // one unit of work: when either fails neither is kept.
    void gravar(const QString& caminho);

    const QList<TituloCancelamento>& remessa() const { return remessa_; }
    int numeroUsado() const { return numeroUsado_; }

private:
    QList<TituloCancelamento> titulos_, remessa_;
    ContaPagadora conta_;
    EmpresaRemessa empresa_;
    ArquivoGerado arquivo_;
    int numeroLido_ = 0;
    int numeroUsado_ = 0;
    bool gerado_ = false;
};

}  // namespace kv::finance::bankfiles
