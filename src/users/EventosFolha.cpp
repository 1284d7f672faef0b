/*
 * Turns payroll event numbers into texts and checks whether an event suits the use made of it. The
 * two text functions index fixed lists, while buscarEvento reads PROVDESC and answers through its
 * result and two optional outputs.
 */
#include "users/EventosFolha.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace kv::users {

QString reciboTexto(int recibo)
{
    // The position is the stored number, so entries must not be reordered or removed.
    static const QStringList textos{QStringLiteral("Férias"),
                                    QStringLiteral("Recibo Mensal"),
                                    QStringLiteral("Adiantamento Salário"),
                                    QStringLiteral("Distribuição Lucros"),
                                    QStringLiteral("1º Quinzena"),
                                    QStringLiteral("2º Quinzena"),
                                    QStringLiteral("Semanal"),
                                    QStringLiteral("Ultima Semana"),
                                    QStringLiteral("13º Salário (1ª Parcela)"),
                                    QStringLiteral("13º Salário (2ª Parcela)")};
    return recibo >= 0 && recibo < textos.size() ? textos.at(recibo) : QString();
}

QString mesAplicacaoTexto(int mes)
{
    static const QStringList meses{"Todos", "Janeiro", "Fevereiro", "Marco",   "Abril",    "Maio",    "Junho",
                                   "Julho", "Agosto",  "Setembro",  "Outubro", "Novembro", "Dezembro"};
    return mes >= 0 && mes < meses.size() ? meses.at(mes) : QString();
}

bool buscarEvento(const QSqlDatabase& db, int codigo, int tipo, QString* texto, QString* tipoTexto)
{
    // Neither output is touched here, so a caller reusing its strings must clear them first.
    if (codigo <= 0)
        return true;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select PD_DESCRICAO, PD_TIPO from PROVDESC where PD_CODIGO = :codigo"));
    q.bindValue(QStringLiteral(":codigo"), codigo);
    if (!q.exec())
        throw db::DatabaseError(q.lastError().text());
    if (!kv::db::nextRow(q)) {
        // Only the description is set; tipoTexto keeps whatever it held.
        if (texto)
            *texto = QStringLiteral("EVENTO Ñ CADASTRADO");
        return false;
    }
    const QString pdTipo = q.value(1).toString().trimmed();
    if (tipoTexto)
        *tipoTexto = pdTipo;
    // Use 3 takes any type. Otherwise "Provento" needs 1 and "Desconto" needs 2, with one
    // exception: event 350 of type "Base" passes for use 2 but fails for use 1.
    const bool valido = (pdTipo == QLatin1String("Provento") && tipo == 1) ||
                        (pdTipo == QLatin1String("Desconto") && tipo == 2) || tipo == 3 ||
                        (codigo == 350 && pdTipo == QLatin1String("Base") && tipo == 2);
    if (texto)
        *texto = valido ? q.value(0).toString() : QStringLiteral("EVENTO INVÁLIDO");
    return valido;
}

}  // namespace kv::users
