/*
 * Checks a request to void invoice numbers, sends it through the data module and stores the
 * accepted range. Inutilizar drives the flow: ValidarCampos first, which also normalises the texts
 * in place, then the request, then gravar in a unit of work of its own. The authority's answer
 * cannot be rolled back with the database, so an accepted range whose insert failed is held in
 * pendente_, and while it is there the next calls only retry the insert. The CNPJ read by the
 * constructor feeds both the last check and the request.
 */
#include "nfe/InutilizacaoNfe.h"

#include "db/Connection.h"
#include "db/Generator.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "nfe/TdmNfe.h"
#include "platform/MessageService.h"

namespace kv::nfe {

namespace {

const QString kCaixa = QStringLiteral("KVMARLO");

void aviso(const QString& texto)
{
    MessageService::information(kCaixa, texto);
}

// The two strings are parallel: the position of a letter in `com` picks its plain form in `sem`,
// so they must keep the same length and order. 'ç' gives 'c'; a character outside the table gives
// a null QChar.
QChar dobrar(QChar c)
{
    static const QString com = QStringLiteral("ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜàáâãäçèéêëìíîïñòóôõöùúûü");
    static const QString sem = QStringLiteral("AAAAACEEEEIIIINOOOOOUUUUaaaaaceeeeiiiinooooouuuu");
    const qsizetype i = com.indexOf(c);
    return i < 0 ? QChar() : sem.at(i);
}

}  // namespace

InutilizacaoNfe::InutilizacaoNfe(Opcoes opcoes) : o_(std::move(opcoes))
{
    // A database error is shown and not passed on. cnpj_ then stays empty, as it does without a
    // company row, and ValidarCampos refuses the request at its CNPJ check.
    try {
        QSqlQuery q = db::executeStatement(db::connection(), QStringLiteral("select EM_CNPJ from EMPRESAS where CECODEMP = :E"),
                                           [this](const QString&) { return std::optional<QVariant>(o_.empresa); });
        cnpj_ = db::nextRow(q) ? UltimosDigitos(q.value(0).toString(), 14) : QString();
    } catch (const std::exception&) {
        MessageService::error(QStringLiteral("KvMarlo"), QStringLiteral("Erro ao Tentar Buscar o CNPJ da Empresa."));
    }
}

QDateTime InutilizacaoNfe::agora() const
{
    return o_.agora ? o_.agora() : QDateTime::currentDateTime();
}

QString InutilizacaoNfe::UltimosDigitos(const QString& texto, int n)
{
    QString d;
    // isDigit() also accepts digits of other scripts; the second test keeps 0 to 9 only. "12.3-4"
    // with n = 3 gives "234".
    for (const QChar c : texto)
        if (c.isDigit() && c.unicode() < 128)
            d += c;
    return d.size() > n ? d.right(n) : d;
}

// Replaces one character by one, so the length after trimming does not change: "Devolução nº 5"
// becomes "Devolucao n. 5". Trimming comes first, so a final "!" leaves a blank at the end.
QString InutilizacaoNfe::LimparJustificativa(const QString& texto)
{
    QString r = texto.trimmed();
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        const bool mantida = u == u' ' || u == u',' || u == u'.' || (u >= u'0' && u <= u'9') ||
                             (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        if (mantida)
            continue;
        if (u == u'ª' || u == u'º') {
            c = u'.';
            continue;
        }
        const QChar plano = dobrar(c);
        // What the authority's text cannot carry becomes a blank.
        c = plano.isNull() ? QChar(u' ') : plano;
    }
    return r;
}

// Two ranges overlap when each starts no later than the other ends. Against a stored 10 to 20,
// asking 20 to 25 is occupied (10 <= 25 and 20 >= 20), while 21 to 25 is free (20 >= 21 fails).
bool InutilizacaoNfe::FaixaOcupada(const QString& serie, int inicial, int final) const
{
    QSqlQuery q = db::executeStatement(
        db::connection(db::kSecondConnection),
        QStringLiteral("select count(*) from NF_INUTILIZACAO where NFI_CECODEMP = :E and trim(NFI_SERIE) = :S and "
                       "NFI_NUMERO_INICIAL <= :F and NFI_NUMERO_FINAL >= :I"),
        [&](const QString& nome) -> std::optional<QVariant> {
            // Upper-cased so that the match does not depend on the case in which the parameter
            // name arrives.
            const QString n = nome.toUpper();
            if (n == QLatin1String("E"))
                return QVariant(o_.empresa);
            if (n == QLatin1String("S"))
                return QVariant(serie.trimmed());
            if (n == QLatin1String("F"))
                return QVariant(final);
            if (n == QLatin1String("I"))
                return QVariant(inicial);
            return std::nullopt;
        });
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

// Stops at the first failure. The final number may already have been rewritten in c by then,
// whereas the justification is replaced only when all checks pass.
InutilizacaoNfe::Caixa InutilizacaoNfe::ValidarCampos(Campos& c)
{
    if (c.serie.trimmed().isEmpty()) {
        aviso(QStringLiteral("Por Favor Informe o Número da Serie!"));
        return Caixa::Serie;
    }
    if (c.inicial.trimmed().isEmpty()) {
        aviso(QStringLiteral("Por Favor Informe o Número Inicial da NF!"));
        return Caixa::Inicial;
    }
    // A blank final number means a range of one; the text is filled in because the request and the
    // insert read it from c.
    if (c.final.trimmed().isEmpty())
        c.final = c.inicial;
    const int inicial = c.inicial.trimmed().toInt();
    int final = c.final.trimmed().toInt();
    // A reversed range shrinks to its first number: 50 to 40 becomes 50 to 50.
    if (final < inicial) {
        final = inicial;
        c.final = c.inicial;
    }
    if (FaixaOcupada(c.serie, inicial, final)) {
        aviso(QStringLiteral("Algum numero Dessa Faixa de Numeração ja foi Inutilizado !"));
        return Caixa::Inicial;
    }
    // Measured on the cleaned text, so blanks around it do not count; exactly 15 characters pass.
    const QString limpa = LimparJustificativa(c.justificativa);
    if (limpa.size() < 15) {
        aviso(QStringLiteral("A Justificativa tem que ter mais 15 caracteres!"));
        return Caixa::Justificativa;
    }
    // UltimosDigitos never gives more than 14, so a shorter text means the CNPJ is incomplete or
    // could not be read.
    if (cnpj_.size() < 14) {
        aviso(QStringLiteral("Por Favor Verifique o Número do CNPJ da Empresa!"));
        return Caixa::Cnpj;
    }
    c.justificativa = limpa;
    return Caixa::Nenhuma;
}

// Throws on failure and leaves the handling to Inutilizar, which needs to know that the range is
// accepted but not stored.
void InutilizacaoNfe::gravar(const Campos& c, const QString& protocolo, const QString& status)
{
    db::UnitOfWork work(QString::fromLatin1(db::kSecondConnection));
    const qint64 chave = db::nextGeneratorValue(work.database(), QStringLiteral("GEN_NF_INUTILIZACAO"));
    const QVariantMap v{
        {QStringLiteral("NFI_REGISTRO"), chave},
        {QStringLiteral("NFI_CECODEMP"), o_.empresa},
        {QStringLiteral("NFI_SERIE"), c.serie},
        {QStringLiteral("NFI_NUMERO_INICIAL"), c.inicial.trimmed().toInt()},
        {QStringLiteral("NFI_NUMERO_FINAL"), c.final.trimmed().toInt()},
        {QStringLiteral("NFI_DATA_INUT"), agora()},
        {QStringLiteral("NFI_JUSTIFICATIVA"), c.justificativa},
        {QStringLiteral("NFI_US_REGISTRO"), o_.usuario},
        {QStringLiteral("NFI_PROTOCOLO"), protocolo},
        {QStringLiteral("NFI_STATUS"), status},
    };
    // A QVariantMap iterates its keys in sorted order, so the column list and the markers built
    // from the same map line up pair by pair.
    QStringList marcas;
    for (const QString& k : v.keys())
        marcas << QLatin1Char(':') + k;
    db::executeStatement(work.database(),
                         QStringLiteral("insert into NF_INUTILIZACAO (%1) values (%2)")
                             .arg(v.keys().join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                         [&v](const QString& nome) -> std::optional<QVariant> {
                             const auto it = v.constFind(nome.toUpper());
                             if (it == v.constEnd())
                                 return std::nullopt;
                             return it.value();
                         });
    work.commit();
}

bool InutilizacaoNfe::Inutilizar(TdmNfe& dm, Campos& c)
{
    // On this path c is neither checked nor changed: the range stored is the one held in
    // pendente_, even when the boxes have been edited since.
    if (pendente_) {
        // The authority voided this range already: a new request would be
        // refused, so only the store is tried again.
        try {
            gravar(pendente_->campos, pendente_->protocolo, pendente_->status);
        } catch (const std::exception&) {
            aviso(QStringLiteral("Erro ao tentar Gravar a Tabela de NF-e inutilização."));
            return false;
        }
        // Copied out first because reset() destroys the held protocol, which the box still has to
        // show.
        const QString protocolo = pendente_->protocolo;
        pendente_.reset();
        aviso(QStringLiteral("NF-e inutilizada com sucesso. Protocolo: ") + protocolo);
        retorno.clear();
        return true;
    }
    foco = ValidarCampos(c);
    if (foco != Caixa::Nenhuma)
        return false;
    try {
        const QString ano = agora().toString(QStringLiteral("yy"));
        // Filled before the request so that a rejection can be appended below it; success empties
        // the memo again.
        retorno = QStringList{QStringLiteral("Referente a Inutilização: "),
                              QStringLiteral("Serie : ") + c.serie + QStringLiteral(" NF Inicial:  ") + c.inicial +
                                  QStringLiteral(" NF Final:  ") + c.final,
                              QStringLiteral("Justificativa: ") + c.justificativa};
        // A reference into nfe_, so after the call below it shows what the module left there.
        TNFeRetorno& r = nfe_.Retorno;
        if (!dm.InutilizarNumeracao(nfe_, ano, cnpj_, QStringLiteral("55"), c.serie, c.inicial, c.final,
                                    c.justificativa)) {
            retorno << QStringLiteral("Rejeitada! ERRO: ") + r.Mensagem;
            aviso(QStringLiteral("Não foi possível fazer a inutilização da NF-e."));
            return false;
        }
        // A completed call is not yet an accepted one: only status "I" goes on to be stored.
        if (r.Status != QLatin1String("I")) {
            aviso(QStringLiteral("Rejeitada! ERRO: ") + r.Mensagem);
            return false;
        }
        try {
            // Has its own handler because the outer one would drop the protocol of a range already
            // accepted.
            gravar(c, r.Protocolo, r.Status);
        } catch (const std::exception&) {
            pendente_ = Pendente{c, r.Protocolo, r.Status};
            aviso(QStringLiteral("Erro ao tentar Gravar a Tabela de NF-e inutilização."));
            return false;
        }
        aviso(QStringLiteral("NF-e inutilizada com sucesso. Protocolo: ") + r.Protocolo);
        retorno.clear();
        return true;
    } catch (const std::exception&) {
        // Nothing is held in pendente_ here, so the next call starts again from the checks.
        aviso(QStringLiteral("Erro ao tentar fazer a inutilização da NF-e."));
        return false;
    }
}

}  // namespace kv::nfe
