/*
 * Turns a scope row into the words printed for it, using a fixed table of key words and Portuguese
 * names. The row functions turn to the table only when DESCRICAO is blank, and pass either text
 * through valorImpresso, which prints it in the document's language. The function that weighs the
 * line's price rule sits in front of the plain one and can only replace its result with nothing.
 * The list spelling at the end stands apart: it works on a finished name and reads neither row nor
 * table.
 */
#include "documents/TiposEscopo.h"

#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"

#include "text/Texto.h"

#include <QHash>

#include <algorithm>

namespace vortiga::documentos {

// The table is created on the first call and lives until the program ends, so callers may keep the
// reference. Several keys share one name (ACIONADOR and MOTOR both give "Motor Elétrico"), so a
// name cannot be turned back into its key. The names are also the texts handed to the translator:
// changing one here changes what is looked up.
const std::vector<std::pair<QString, QString>>& tiposDeEscopo()
{
    // The names the vertical and submersible data sheets print in their lists, and one name for
    // every other kind the scope saves and the manual editors write. A name that reads two ways
    // in another language says which it means ("Corrente de Içamento": a chain, not a current).
    static const std::vector<std::pair<QString, QString>> t{
        {QStringLiteral("ACIONADOR"), QStringLiteral("Motor Elétrico")},
        {QStringLiteral("ANEL FUNDACAO"), QStringLiteral("Anel de Fundação")},
        {QStringLiteral("ATUADOR"), QStringLiteral("Atuador")},
        {QStringLiteral("BASE"), QStringLiteral("Base Metálica")},
        {QStringLiteral("BOMBA"), QStringLiteral("Bomba")},
        {QStringLiteral("BOMBA DE GRAXA"), QStringLiteral("Bomba de Graxa")},
        {QStringLiteral("BRACADEIRA"), QStringLiteral("Abraçadeiras")},
        {QStringLiteral("CABO"), QStringLiteral("Cabo Força")},
        {QStringLiteral("CABO CONTROLE"), QStringLiteral("Cabo Controle")},
        {QStringLiteral("CABOS GUIA"), QStringLiteral("Cabos Guia")},
        {QStringLiteral("CAIXA"), QStringLiteral("Caixa Belsivan")},
        {QStringLiteral("CAIXA BELSIVAN"), QStringLiteral("Caixa Belsivan")},
        {QStringLiteral("CARRINHO PARA TRANSPORTE"), QStringLiteral("Carrinho para Transporte")},
        {QStringLiteral("CHAVE BOIA"), QStringLiteral("Chave Bóia")},
        {QStringLiteral("CHAVE DE PARTIDA"), QStringLiteral("Chave de Partida")},
        {QStringLiteral("COLUNA"), QStringLiteral("Coluna")},
        {QStringLiteral("CONE DE ENTRADA"), QStringLiteral("Cone de Entrada")},
        {QStringLiteral("CONJUGACAO"), QStringLiteral("Serviço de Conjugação")},
        {QStringLiteral("CORRENTE"), QStringLiteral("Corrente de Içamento")},
        {QStringLiteral("CRIVO DE SUCCAO"), QStringLiteral("Crivo de Sucção")},
        {QStringLiteral("CURVA DE SAIDA"), QStringLiteral("Curva de Saída")},
        {QStringLiteral("DESENHOS"), QStringLiteral("Jogo de Desenhos")},
        {QStringLiteral("DISP. LUB. AGUA"), QStringLiteral("Dispos Lubrif. Água Fonte Exter")},
        {QStringLiteral("ELETRODO"), QStringLiteral("Eletrodos de Contato")},
        {QStringLiteral("EMENDA"), QStringLiteral("Emenda para Cabo")},
        {QStringLiteral("FIO PARA ELETRODO"), QStringLiteral("Fio para Eletrodos")},
        {QStringLiteral("GAXETA"), QStringLiteral("Gaxeta")},
        {QStringLiteral("KIT"), QStringLiteral("Kit para Instalação")},
        {QStringLiteral("LANTERNA"), QStringLiteral("Lanterna de Acionamento")},
        {QStringLiteral("LUBRIF. PARA OLEO"), QStringLiteral("Dispos Lubrif. Óleo")},
        {QStringLiteral("LUVA ELASTICA"), QStringLiteral("Luva Elástica")},
        {QStringLiteral("MANGUEIRA"), QStringLiteral("Mangueira")},
        {QStringLiteral("MANIFOLD"), QStringLiteral("Manifold")},
        {QStringLiteral("MANOMETRO"), QStringLiteral("Manômetro")},
        {QStringLiteral("MANOVACUOMETRO"), QStringLiteral("Manovacuômetro")},
        {QStringLiteral("MOTOR"), QStringLiteral("Motor Elétrico")},
        {QStringLiteral("OUTROS1"), QStringLiteral("Outros")},
        {QStringLiteral("OUTROS2"), QStringLiteral("Outros")},
        {QStringLiteral("OUTROS3"), QStringLiteral("Outros")},
        {QStringLiteral("PE DE APOIO"), QStringLiteral("Pé de Apoio")},
        {QStringLiteral("PINTURA"), QStringLiteral("Pintura Especial")},
        {QStringLiteral("PINTURA ESPECIAL"), QStringLiteral("Pintura Especial")},
        {QStringLiteral("PLANO SELAGEM"), QStringLiteral("Plano de Selagem")},
        {QStringLiteral("POLIAS"), QStringLiteral("Polias e Correias")},
        {QStringLiteral("PRESILHA"), QStringLiteral("Presilhas de Fixação")},
        {QStringLiteral("PROTETOR"), QStringLiteral("Protetor do Acoplamento")},
        {QStringLiteral("RELE"), QStringLiteral("Relé de Nível")},
        {QStringLiteral("SELO MECANICO"), QStringLiteral("Selo Mecânico")},
        {QStringLiteral("SENSOR DE UMIDADE"), QStringLiteral("Sensor de Umidade")},
        {QStringLiteral("SENSOR NIVEL OLEO"), QStringLiteral("Sensor de Nível de Óleo")},
        {QStringLiteral("SENSOR TERMICO"), QStringLiteral("Sensor Térmico")},
        {QStringLiteral("SERVICO CONJUGACAO"), QStringLiteral("Serviço de Conjugação")},
        {QStringLiteral("SISTEMA DE ESCORVA"), QStringLiteral("Sistema de Escorva")},
        {QStringLiteral("SUPMONTAGEM"), QStringLiteral("Supervisão de Montagem")},
        {QStringLiteral("TESTES E ENSAIOS"), QStringLiteral("Testes e Ensaios")},
        {QStringLiteral("TRILHO FUNDACAO"), QStringLiteral("Trilho de Fundação")},
        {QStringLiteral("TUBO DE ELEVACAO"), QStringLiteral("Tubo de Elevação")},
        // The key word the vertical scope save writes for the lifting tube.
        {QStringLiteral("TUBO ELEVACAO"), QStringLiteral("Tubo de Elevação")},
        {QStringLiteral("VALVULA"), QStringLiteral("Válvula")},
    };
    return t;
}

// Matches exactly, apart from blanks at the ends: " MOTOR " gives "Motor Elétrico", while "Motor"
// is not a key and comes back as it is.
QString nomeDoTipo(const QString& tipo)
{
    // Filled once from the table. If a key stood there twice the later name would win, since
    // insert replaces.
    static const QHash<QString, QString> nomes = [] {
        QHash<QString, QString> h;
        for (const auto& [chave, nome] : tiposDeEscopo())
            h.insert(chave, nome);
        return h;
    }();
    const QString chave = tipo.trimmed();
    return nomes.value(chave, chave);
}

// contaNaLinha is asked only when DESCRICAO is blank, because the condition stops at its first
// false part. A described row therefore prints its description even when the line's price does not
// hold it.
QString nomeDoAcessorioImpresso(const QSqlRecord& acessorio, const QString& familiaLinha, precos::RegraPreco regra,
                                const Formato& f, const Tradutor& traduz)
{
    // A record without this field gives an invalid value whose text is empty, so it is treated
    // like a row with a blank description.
    const QVariant descricao = acessorio.value(QStringLiteral("DESCRICAO"));
    if (descricao.toString().trimmed().isEmpty() && !precos::contaNaLinha(regra, familiaLinha, acessorio))
        return {};
    return nomeDoItemImpresso(acessorio, f, traduz);
}

QString nomeDoItemImpresso(const QSqlRecord& acessorio, const Formato& f, const Tradutor& traduz)
{
    const QVariant descricao = acessorio.value(QStringLiteral("DESCRICAO"));
    // The trim serves the test alone: blanks count as no description, but a real one is handed on
    // as stored, with its outer blanks.
    if (!descricao.toString().trimmed().isEmpty())
        return valorImpresso(descricao, f, traduz);
    // A kind missing from the table arrives here as its key word and takes the same path through
    // valorImpresso as a known name.
    return valorImpresso(nomeDoTipo(db::text(acessorio, QStringLiteral("ACESSORIO_PARA_BOMBA"))), f, traduz);
}

QString nomeNaLista(const QString& nome)
{
    // Capitaliza gets the whole name, not each word, so that only the first letter of the name
    // becomes a capital. The loop uses the same offsets in both strings, which requires the result
    // to be as long as `nome`.
    const QString minusculas = Capitaliza(nome);
    QString r;
    r.reserve(nome.size());
    // Words run between blanks; a word with a digit keeps its stored letters.
    qsizetype i = 0;
    while (i < nome.size()) {
        qsizetype fim = i;
        while (fim < nome.size() && !nome.at(fim).isSpace())
            ++fim;
        const QString palavra = nome.mid(i, fim - i);
        // One digit anywhere in the word is enough: "MOTOR 15CV ALTO" gives "Motor 15CV alto".
        // This holds for the first word too, so "w22 ALTO" gives "w22 alto", without a capital.
        const bool comDigito = std::any_of(palavra.begin(), palavra.end(), [](QChar c) { return c.isDigit(); });
        r += comDigito ? palavra : minusculas.mid(i, fim - i);
        // Blanks are copied one by one, so runs and tabs stay as stored. When the name begins with
        // a blank the word above is empty, and this loop is what moves the scan forward.
        while (fim < nome.size() && nome.at(fim).isSpace())
            r += nome.at(fim++);
        i = fim;
    }
    return r;
}

} // namespace vortiga::documentos
