#pragma once

#include <QString>
#include <QVariantMap>

namespace kv::invoicing {

// The checks of the walk-in consumer's dialog ("Dados do Cliente").

// How the document typed for the consumer is shown and whether it checks:
// 11 digits are a CPF, any other length a CNPJ. A blank document is valid
// and keeps no mask.
struct DocumentoAvulso {
    QString mascara;   // the edit mask of the document edit
    bool valido = true;
    QString pergunta;  // the question asked when it does not check
};
DocumentoAvulso VerificarDocumentoAvulso(const QString& digitos);

// Whether `uf` is a state of the state table.
bool UfCadastrada(const QString& uf);

// A municipality by its code: its name and its state (the state whose code
// begins the municipality's). Codes of 100 and below are never found.
struct MunicipioAvulso {
    bool achado = false;
    QString nome;
    QString uf;
};
MunicipioAvulso LocalizarMunicipio(int codigo);

// The municipality search of the dialog: the municipalities above code 100
// whose name contains the typed name (upper-cased, bound as a parameter).
QString SqlPesquisaMunicipio();
QVariantMap ParametrosPesquisaMunicipio(const QString& nome);

}  // namespace kv::invoicing
