#pragma once

#include "nfe/TKvNFe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv::nfe {

class TdmNfe;

// Voiding a range of NF-e numbers of one series at the authority and
// recording it in NF_INUTILIZACAO. Boxes go through MessageService with the
// caption "KVMARLO"; the dialog only collects the boxes' texts.
class InutilizacaoNfe {
public:
    struct Opcoes {
        QString empresa;
        int usuario = 0;
        std::function<QDateTime()> agora;  // none: the clock
    };
    // The boxes of the dialog; the checks may change the final number and
    // the justification.
    struct Campos {
        QString serie, inicial, final, justificativa;
    };
    enum class Caixa { Nenhuma, Serie, Inicial, Final, Justificativa, Cnpj };

    // Reads the company's CNPJ (its last 14 digits).
    explicit InutilizacaoNfe(Opcoes opcoes);

    // The checks of "&Ok" in order; on a failure its message is shown and
    // the box to focus returned (Nenhuma when all pass).
    Caixa ValidarCampos(Campos& c);
    // "&Ok": checks, sends and records. A range registered whose row could
    // not be stored is only stored again by the next call. True when a row
    // was stored (the dialog then empties its boxes).
    bool Inutilizar(TdmNfe& dm, Campos& c);

    // Keeps the letters, digits, blank, comma and point; folds accents,
    // turns 'ª' and 'º' into '.', anything else into a blank; trimmed first.
    static QString LimparJustificativa(const QString& texto);
    // The text's digits, the last n of them when there are more.
    static QString UltimosDigitos(const QString& texto, int n);
    // Whether a stored range of the company and series overlaps first..last.
    bool FaixaOcupada(const QString& serie, int inicial, int final) const;

    const QString& cnpj() const { return cnpj_; }
    QStringList retorno;  // the "Retorno" memo
    Caixa foco = Caixa::Nenhuma;  // the box the last failed check names
    bool registradaSemGravar() const { return pendente_.has_value(); }

private:
    void gravar(const Campos& c, const QString& protocolo, const QString& status);
    QDateTime agora() const;
    Opcoes o_;
    QString cnpj_;
    TKvNFe nfe_;
    struct Pendente {
        Campos campos;
        QString protocolo, status;
    };
    std::optional<Pendente> pendente_;
};

}  // namespace kv::nfe
