#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace kv::finance::bank {

// A transfer of money from one branch of the group to another: a receivable
// of the origin branch and a payable of the destination, both settled for
// the whole value on the same date, document, type and account, written
// together or not at all.
class ResourceTransfer {
public:
    // What a field's code names: its key, the caption shown beside it, and
    // the code as it is written back into the field.
    struct Achado {
        int registro = 0;
        QString codigo;
        QString legenda;
    };

    // The account of CT_CODIGO (any company); "0" is the wallet,
    // "0 - Carteira", key 0.
    static std::optional<Achado> conta(const QString& codigo);
    // A type of the current company; a number is zero-padded to four digits.
    static std::optional<Achado> tipo(const QString& codigo);
    // A branch by CECODEMP, zero-padded to four digits; a blank one is none.
    static std::optional<Achado> filial(const QString& codigo);
    // A code typed as group and item ("1.2"): each half read as a number
    // (0 when not one) and zero-padded to three digits, "001.002".
    static QString codigoNormalizado(const QString& digitado);
    // The revenue and expense codes of the company whose codes the current
    // company uses; the code as "001.002".
    static std::optional<Achado> receita(const QString& codigo);
    static std::optional<Achado> despesa(const QString& codigo);
    // Clients and suppliers of the companies whose registries the current
    // company uses, by reduced code (a number zero-padded to five digits).
    static std::optional<Achado> cliente(const QString& codigo);
    static std::optional<Achado> fornecedor(const QString& codigo);

    struct Transferencia {
        QDate data;
        QString documento;
        int conta = 0;  // CT_REGISTRO; 0 the wallet
        int tipo = 0;   // TP_REGISTRO; 0 none
        Decimal valor;
        QString filialOrigem;
        int receita = 0;        // RE_REGISTRO
        QString receitaCodigo;  // "001.002"
        QString receitaDescricao;
        int cliente = 0;  // CFCODIGO
        QStringList observacaoOrigem;
        QString filialDestino;
        int despesa = 0;  // DS_REGISTRO
        QString despesaCodigo;
        QString despesaDescricao;
        int fornecedor = 0;
        QStringList observacaoDestino;
    };

    // A check that stops "&Processar": its message and the field it names.
    class Recusa : public std::runtime_error {
    public:
        enum class Campo { Data, Valor, FilialOrigem, Receita, Cliente, FilialDestino, Despesa, Fornecedor };
        Recusa(Campo campo, const QString& mensagem)
            : std::runtime_error(mensagem.toStdString()), campo_(campo), mensagem_(mensagem)
        {
        }
        Campo campo() const { return campo_; }
        const QString& mensagem() const { return mensagem_; }

    private:
        Campo campo_;
        QString mensagem_;
    };

    struct Resultado {
        int pagar = 0;    // FORTITULOS.TI_REGISTRO
        int receber = 0;  // CLITITULOS.TI_REGISTRO
    };

    // The checks of presence in their order ("Data inválida", "Valor
    // inválido", the branches, codes and parties), both branches among the
    // logged-in user's companies ("Este Usuário não tem direito de acessar
    // esta empresa!"), then the four rows in one transaction. Throws Recusa;
    // a failed insert throws db::DatabaseError with its sentence, a line
    // break and the database's message, and leaves no row.
    static Resultado processar(const Transferencia& transferencia);
};

}  // namespace kv::finance::bank
