/*
 * Checks a definition by loading it completely before anything is written, then inserts a new row
 * or, after a question, overwrites the stored document. Outcomes are shown through MessageService
 * and returned to the caller. Each write has its own UnitOfWork, with commit as the last step of
 * the try block, so a success message follows only a commit that did not throw. The remaining
 * functions fetch a stored document and delete one after a question.
 */
#include "reportgen/XmlReportImport.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "platform/MessageService.h"
#include "reportgen/ReportSql.h"
#include "reportgen/XmlDocument.h"
#include "reportgen/XmlReportLayout.h"
#include "reportgen/XmlReportQuery.h"

#include <QImage>

namespace kv::reportgen {

namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kKvMarlo = QStringLiteral("KvMarlo");

}  // namespace

ImportacaoDeRelatorio::Resultado ImportacaoDeRelatorio::importar(const QByteArray& bytes, const QString& tipo)
{
    ElementoXml raiz;
    try {
        raiz = lerDocumentoXml(bytes);
    } catch (const DocumentoXmlInvalido&) {
        MessageService::error(kAtencao, DocumentoXmlInvalido::mensagem());
        return Resultado::Recusado;
    }
    // A missing Tipo attribute reads as empty text and is refused here too.
    if (raiz.nome != QLatin1String("Tabulador") || raiz.atributo(QStringLiteral("Tipo")) != QLatin1String("Layout")) {
        MessageService::error(kAtencao, QStringLiteral("Este não é um arquivo de relatório válido !"));
        return Resultado::Recusado;
    }
    const ElementoXml* layout = raiz.filho(QStringLiteral("Layout"));
    const ElementoXml* conf = layout ? layout->filho(QStringLiteral("Configuracao")) : nullptr;
    // Without a Configuracao element the name stays empty; the refusal waits for the try block
    // below, which shows the element's path to the user.
    const QString nome = conf ? conf->atributo(QStringLiteral("NomRel")) : QString();
    try {
        if (!conf)
            throw DefinicaoXmlRecusada(QStringLiteral("Tabulador/Layout/Configuracao"), QString());
        if (nome.trimmed().isEmpty() || nome.size() > 50)
            throw DefinicaoXmlRecusada(QStringLiteral("Tabulador/Layout/Configuracao"), QStringLiteral("NomRel"));
        // A definition that could never load or run is not stored.
        QImage folha;
        // A trial load onto a throwaway image, since TRelConf draws its layout view at the end of
        // a load. The root was checked above, so false can only mean that Componentes is missing.
        TRelConf layout(&folha);
        if (!layout.CarregarConfiguracao(raiz))
            throw DefinicaoXmlRecusada(QStringLiteral("Tabulador/Layout/Configuracao/Componentes"), QString());
        // Called for the exceptions it may throw; the result is discarded.
        TabelasDoRelatorio::montar(raiz, {});
    } catch (const DefinicaoXmlRecusada& e) {
        MessageService::error(kAtencao, e.mensagem());
        return Resultado::Recusado;
    } catch (const db::DatabaseError& e) {
        MessageService::error(kAtencao, e.message());
        return Resultado::Recusado;
    }

    // The name is compared and stored exactly as the document has it, outer blanks included;
    // trimming serves only the test for a blank name. The same name under another kind does not
    // count as existing.
    QSqlQuery existente =
        consultar(QStringLiteral("select rl_codigo from aarelxml where (rl_nome = :nome) and (rl_tipo = :tipo)"),
                  {{QStringLiteral("NOME"), nome}, {QStringLiteral("TIPO"), tipo}});
    if (!db::nextRow(existente)) {
        try {
            db::UnitOfWork work;
            executar(work, QStringLiteral("insert into AARELXML (RL_NOME, RL_TIPO, RL_CONF) values "
                                          "(:rl_nome, :rl_tipo, :rl_conf)"),
                     {{QStringLiteral("RL_NOME"), nome}, {QStringLiteral("RL_TIPO"), tipo},
                      {QStringLiteral("RL_CONF"), bytes}});
            work.commit();
        } catch (const db::DatabaseError&) {
            MessageService::error(kKvMarlo, QStringLiteral("Não foi possível gravar o relatório !"));
            return Resultado::Falhou;
        }
        MessageService::information(kKvMarlo, QStringLiteral("Importação feita com sucesso !"));
        return Resultado::Importado;
    }
    // The replacement goes by the code of the row found, so its code, name and kind stay and only
    // the document changes.
    const int codigo = existente.value(0).toInt();
    MessageRequest pergunta;
    pergunta.kind = MessageKind::Question;
    pergunta.caption = kKvMarlo;
    pergunta.text = QStringLiteral("Já existe relatório com este nome. Deseja substituí-lo ? ");
    pergunta.buttons = {MessageButton::Yes, MessageButton::No};
    // No is the default, so replacing takes a deliberate Yes; another answer leaves the stored
    // document as it was.
    pergunta.defaultButton = MessageButton::No;
    if (MessageService::show(pergunta) != MessageButton::Yes)
        return Resultado::NaoSubstituido;
    try {
        db::UnitOfWork work;
        executar(work, QStringLiteral("update aarelxml set rl_conf = :conf where rl_codigo = :codigo"),
                 {{QStringLiteral("CONF"), bytes}, {QStringLiteral("CODIGO"), codigo}});
        work.commit();
    } catch (const db::DatabaseError&) {
        MessageService::error(kKvMarlo, QStringLiteral("Não foi possível substituir o relatório !"));
        return Resultado::Falhou;
    }
    MessageService::information(kKvMarlo, QStringLiteral("Substituição feita com sucesso !"));
    return Resultado::Substituido;
}

// The optional separates a code without a row from a row whose document is empty: the first gives
// nullopt, the second an empty byte array.
std::optional<QByteArray> DefinicaoXmlGuardada(int codigo)
{
    QSqlQuery q = consultar(QStringLiteral("select RL_CONF from AARelXML where RL_CODIGO = :rl_codigo"),
                            {{QStringLiteral("RL_CODIGO"), codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toByteArray();
}

// Returns false both when the user does not answer Yes and when the database refuses; only the
// second shows an error message.
bool ImportacaoDeRelatorio::excluir(int codigo)
{
    MessageRequest pergunta;
    pergunta.kind = MessageKind::Question;
    pergunta.caption = kKvMarlo;
    pergunta.text = QStringLiteral("Gostaria de excluir o relatório ?");
    pergunta.buttons = {MessageButton::Yes, MessageButton::No};
    pergunta.defaultButton = MessageButton::No;
    if (MessageService::show(pergunta) != MessageButton::Yes)
        return false;
    try {
        db::UnitOfWork work;
        executar(work, QStringLiteral("delete from aarelxml where rl_codigo = :codigo"),
                 {{QStringLiteral("CODIGO"), codigo}});
        // The commit is inside the try block, so a failure while committing is reported like a
        // failed delete.
        work.commit();
    } catch (const db::DatabaseError&) {
        MessageService::error(kKvMarlo, QStringLiteral("Não foi possível excluir o registro !"));
        return false;
    }
    MessageService::information(kKvMarlo, QStringLiteral("Relatório excluido !"));
    return true;
}

}  // namespace kv::reportgen
