#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::payables {

// Cancelling the settlement of a payable title: the titles its cheque paid
// (all of them are reopened together), the receivable that mirrors it, the
// cheque's bank movements and copy, and the entry that marks a cancelled
// cheque. Everything one cancellation writes is one unit of work: a failure
// leaves every title settled.
class PayableSettlementCancel {
public:
    // A settled title of the cheque.
    struct TituloCheque {
        int registro = 0;
        QString empresa;
        Decimal valor;
        int movimento = 0;  // MB_REGISTRO of its settlement, 0 none
    };
    // The settled titles with that cheque number on the account shown (its
    // key, as the account field found it: a code may repeat in another
    // company), in key order; none when the cheque is blank or not a whole
    // number.
    static QList<TituloCheque> titulosDoCheque(const QString& cheque, int contaRegistro);

    // Whether the logged user must ask for authorisation to cancel a
    // settlement made by `usuarioBaixa`: another user's, unless he is a
    // supervisor, may change other users' titles or has said not to be asked
    // again.
    struct Usuario {
        int id = 0;
        bool supervisor = false;
        bool alteraDeTerceiros = false;
        bool naoSolicitar = false;
    };
    static bool precisaAutorizar(const Usuario& usuario, int usuarioBaixa);

    // The receivable written as this payable's mirror (TI_REPLICADO), 0 none.
    static int replica(int titulo);
    // The refusal when that receivable is settled, else empty.
    static QString replicaBaixada(int replica);

    // The movement text of a cancelled cheque: "Cheque Cancelado " and the
    // cheque's total, right-aligned in 22 characters.
    static QString historicoChequeCancelado(const Decimal& total);

    // 1 "Cancelar Cheque", 2 "Excluir Cheque", 3 "Cancelar Operação".
    enum Opcao { SemEscolha = 0, CancelarCheque = 1, ExcluirCheque = 2, CancelarOperacao = 3 };

    // What one cancellation does.
    struct Plano {
        int titulo = 0;                     // the title the form shows
        QString empresa;                    // the current company, for a title on its own
        int movimentoTitulo = 0;            // the title's own MB_REGISTRO
        int contaRegistro = 0;              // the account of the title (for its cheque copy)
        QList<TituloCheque> titulosCheque;  // 2 or more: all reopened
        int replicaExcluir = 0;             // the receivable deleted with it, 0 none
        int opcao = SemEscolha;
        QString cheque;
        // The cancelled-cheque entry, written when `registrarCancelamento`.
        bool registrarCancelamento = false;
        int contaTela = 0;  // CT_REGISTRO of the account on screen
        int tipoTela = 0;   // TP_REGISTRO of the type on screen
        QDate dataTela;
        // The cancellation's date, which the accounting integration undoes
        // an integrated settlement on; invalid: today.
        QDate dataCancelamento;
    };
    // Runs the plan in one unit of work (the caller's, or one of its own):
    // the replica's delete, each title's SP_FORTITULOS_TIRABAIXA (a title of
    // the cheque with its own company), with "Excluir Cheque" the movement
    // and the copy of the cheque deleted, and the cancelled-cheque entry of
    // value 0 marked MB_CHEQUE_CANCELADO. Answers how many titles were
    // reopened. Throws on the first failure, having written nothing.
    static int executar(const Plano& plano);
};

}  // namespace kv::finance::payables
