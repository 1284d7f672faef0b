#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace kv::registries {

// The tax-situation, CEST and IPI framework codes the classification and
// product edits type, normalised and looked up on the main connection with
// the code bound.
class TaxSituationLookups {
public:
    struct Icms {
        int registro = 0;  // RTC_REGISTRO
        QString codigo;    // RTC_CODIGO
        QString descricao;
        bool substituicao = false;
    };

    // A typed code read as a number and zero-padded ("4" -> "004"; text that
    // is no number gives zeros: "A1" -> "000"). The purchase edits and the
    // classification's situations.
    static QString codigoNumerico(const QString& digitado, int largura);
    // Zeros in front of the typed text ("4" -> "004", "A1" -> "0A1"); blank
    // stays blank. The sale edits and the PIS/COFINS codes.
    static QString codigoCompletado(const QString& digitado, int largura);

    static std::optional<Icms> icms(const QString& codigo);
    static std::optional<Icms> icmsPorRegistro(const QVariant& registro);
    static std::optional<QString> ipi(const QString& codigo);
    static std::optional<QString> pisCofins(const QString& codigo);
    static std::optional<QString> cest(const QString& codigo);
    static std::optional<QString> enquadramentoIpi(const QString& codigo);
};

}  // namespace kv::registries
