#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The ISS rates of one service per municipality (ALQISS). A municipality is
// one of CODMUN above code 100 (the lower codes are not municipalities), and
// a service has at most one rate per municipality.
class IssRateRules {
public:
    // The rates of the service :Servico, cached; a new row is written with
    // the service, the municipality and the rate, its key left to the
    // database; modify and delete match the old AS_REGISTRO. The calculated
    // text Municipio holds the municipality's name while browsing.
    static db::DataSet* criarQuAlqISS(QObject* parent);

    // The name of the municipality with that code, none when the code is no
    // number, is 100 or less, or is not registered.
    static std::optional<QString> municipio(const QString& codigo);

    // Whether the service already has a rate for that municipality.
    static bool municipioJaCadastrado(int servico, int municipio);

    // The checks of a typed municipality, in order.
    enum class Municipio { Valido, CodigoInvalido, JaCadastrado };
    static Municipio verificar(int servico, const QString& codigo);
    static QString mensagem(Municipio resultado);
};

}  // namespace kv::registries
