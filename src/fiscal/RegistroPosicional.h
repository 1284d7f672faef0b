#pragma once

#include "fiscal/TGeraArquivo.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>

namespace kv::fiscal {

// How a field of a positional record is written.
enum class TipoCampo {
    Texto,         // cut to the width, blanks behind
    TextoCheio,    // blanks behind; one wider than the field is refused, never cut
    TextoDireita,  // cut to the width, blanks in front
    Numero,        // a whole number, zero-filled in front (refused when wider)
    Valor,         // an amount in hundredths, zero-filled; a negative one as zeros
    Data,          // DDMMYYYY; no date as eight zeros
};

// One field: its name, first position (from 1), width and kind.
struct CampoRegistro {
    const char* nome;
    int inicio;
    int tamanho;
    TipoCampo tipo;
};

// A record of a positional file as a table of its fields. The table is
// checked when built: each field starts where the one before ended, the
// first at 1, and the last ends at the record's length (std::logic_error
// naming the record and field otherwise).
class RegistroPosicional {
public:
    RegistroPosicional(QString nome, std::initializer_list<CampoRegistro> campos, int comprimento);
    RegistroPosicional(QString nome, QList<CampoRegistro> campos, int comprimento);

    const QString& nome() const { return nome_; }
    const QList<CampoRegistro>& campos() const { return campos_; }
    int comprimento() const { return comprimento_; }

    // Sets the writer's slots 1..n from the values, one per field in order
    // (a QString, a kv::Decimal, a QDate or an integer as the kind asks; a
    // null as blank, zero or no date). A value that does not fit throws
    // ErroCampoArquivo naming the record and field.
    void Definir(TGeraArquivo& gerador, const QVariantList& valores) const;
    // Sets and writes one line.
    void Gravar(TGeraArquivo& gerador, ArquivoSaida& arquivo, const QVariantList& valores) const;

private:
    void conferir() const;
    QString nome_;
    QList<CampoRegistro> campos_;
    int comprimento_ = 0;
};

// An amount as the files carry it: hundredths rounded half away from zero,
// digits only ("12,50" -> 1250); a negative one as 0.
QString CentavosDoValor(const QVariant& valor);
// A date as DDMMYYYY; no date (null or invalid) as eight zeros.
QString DataDoArquivo(const QVariant& data);

}  // namespace kv::fiscal
