#pragma once

#include "finance/bankfiles/ArquivoPagamento.h"
#include "finance/bankfiles/BankfilesServices.h"
#include "finance/bankfiles/Remessa237.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace kv::finance::bankfiles {

// What one "Gerar" of the remittance form works on.
struct PedidoRemessa {
    QList<TituloRemessa> titulos;  // the form's list
    ContaPagadora conta;           // the paying account; its bank decides the writer
    EmpresaRemessa empresaAtual;
    bool baixar = false;  // "Baixar Títulos"
    QString dataBaixa;    // the settlement date as typed (dd/MM/yyyy)
    int usuario = 0;      // the logged user, recorded by the settlement
    Movimento237 movimento;  // the bank-237 panel's choices
};

// One run of the banks whose payment files this subsystem writes (001, 033,
// 237 and 341), step by step so that the form can ask for the file number and the
// file name in between:
//
//     ProcessarRemessa run(pedido);
//     run.preparar();                                   // checks, remittance list
//     ArquivoGerado a = run.gerar(typedNumber, clock());  // the lines
//     run.gravar(path);                                 // file, number, settlement
//
// Each step throws RemessaErro with the text to show. Nothing is stored
// before gravar(), and gravar() stores all or nothing.
class ProcessarRemessa {
public:
    explicit ProcessarRemessa(PedidoRemessa pedido);

    // Whether the bank's payment file is written here.
    static bool BancoAtendido(int bcCodigo);

    // The typed lines ("Existem títulos com erros."), the settlement date when
    // settling ("Data Inválida."), then the remittance list.
    void preparar();
    // The number offered for the file: the bank's stored number.
    int numeroOferecido() const { return numeroLido_; }
    // The confirmed number ("Número inválido.") and the writer of the bank.
    const ArquivoGerado& gerar(const QString& numeroConfirmado, const QDateTime& agora);

    // Saves the file under `caminho` (Windows-1252, CR LF), stores the next
    // file number and, with "Baixar Títulos", settles the titles that went
    // into the file, all in one unit of work. When any of it fails nothing is
    // stored, the file is removed, and RemessaErro says so. Returns the
    // titles settled.
    QList<int> gravar(const QString& caminho);

    const QList<TituloEnvio>& remessa() const { return remessa_; }
    const ArquivoGerado& arquivo() const { return arquivo_; }
    int numeroUsado() const { return numeroUsado_; }
    QDate dataBaixa() const { return dataBaixa_; }

private:
    void baixarTitulos(const QString& caminho, QList<int>& baixados) const;

    PedidoRemessa pedido_;
    QList<TituloEnvio> remessa_;
    ArquivoGerado arquivo_;
    QDate dataBaixa_;
    int numeroLido_ = 0;
    int numeroUsado_ = 0;
    bool gerado_ = false;
};

// The settlement's CHEQUE of a file: characters 4 to 13 of its name without
// the folder.
QString ChequeDoArquivo(const QString& caminho);

// The save dialog's preset name: "A" and the date and time as YYYYMMDDHHNN.
QString NomeSugerido(const QDateTime& agora);
// The preset name for a file of that bank and number: 341 and 237 have their
// own, the others NomeSugerido.
QString NomeSugeridoBanco(int bcCodigo, const QDateTime& agora, int numeroArquivo);

}  // namespace kv::finance::bankfiles
