/*
 * Finds, reads and saves the RTF texts of proposals in a folder with one sub-folder per group of
 * kinds. Reading and saving start alike: the key is checked, the sub-folder located, and the file
 * name matched regardless of case and confirmed to lie inside the texts folder. leTexto falls back
 * to earlier versions when a version has no file of its own, and returns the bytes of the own file
 * when there is one. The editor passes those bytes back to gravaTexto, which compares them with
 * the disk under a lock and refuses to overwrite another save. The default texts follow a separate
 * path, copied from the program's resources and found by name.
 */
#include "documents/TextosProposta.h"

#include "db/Sql.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlQuery>

#include <vector>

// Q_INIT_RESOURCE declares an external function and so cannot be used inside a namespace, which is
// why this wrapper stands outside.
static void iniciaRecursosRtf() { Q_INIT_RESOURCE(rtf); }

namespace vortiga::documentos {

namespace {

// The file name of a kind of text before "_<N>_<V>.rtf".
QString radical(TextoProposta t)
{
    // These words are part of the names of files on disk, so changing one cuts off the texts
    // already saved under it.
    switch (t) {
    case TextoProposta::ComplCom: return QStringLiteral("ComplCom");
    case TextoProposta::EscopoFor: return QStringLiteral("EscopoFor");
    case TextoProposta::TermoGar: return QStringLiteral("TermoGar");
    case TextoProposta::Notas1: return QStringLiteral("Notas1");
    case TextoProposta::Notas2: return QStringLiteral("Notas2");
    case TextoProposta::ComplTec: return QStringLiteral("ComplTec");
    case TextoProposta::PlanoPinHV1: return QStringLiteral("PlanoPinHV1");
    case TextoProposta::PlanoPinHV2: return QStringLiteral("PlanoPinHV2");
    case TextoProposta::PlanoPinB: return QStringLiteral("PlanoPinB");
    case TextoProposta::PlanoPinS: return QStringLiteral("PlanoPinS");
    }
    return {};
}

// The name of a kind of text as its editor is captioned.
QString nomeTexto(TextoProposta t)
{
    // Used only in messages, so unlike radical these can change without touching any file.
    switch (t) {
    case TextoProposta::ComplCom: return QStringLiteral("Complemento Comercial");
    case TextoProposta::EscopoFor: return QStringLiteral("Escopo de Fornecimento");
    case TextoProposta::TermoGar: return QStringLiteral("Termo de Garantia");
    case TextoProposta::Notas1: return QStringLiteral("Notas e Observações");
    case TextoProposta::Notas2: return QStringLiteral("Lista de Desvios");
    case TextoProposta::ComplTec: return QStringLiteral("Complemento Técnico");
    case TextoProposta::PlanoPinHV1: return QStringLiteral("Plano de Pintura Bomba Horizontal 1");
    case TextoProposta::PlanoPinHV2: return QStringLiteral("Plano Pintura Bomba Horizontal 2");
    case TextoProposta::PlanoPinB: return QStringLiteral("Plano de Pintura Bombas Submersíveis");
    case TextoProposta::PlanoPinS: return QStringLiteral("Plano Pintura Bomba Submersa");
    }
    return {};
}

const QStringList& subpastas()
{
    // Has to hold every folder subpastaTexto can return: instalaPadroes walks this list, and a
    // folder missing here would get no default texts.
    static const QStringList l{QStringLiteral("ComplCom"), QStringLiteral("EscopoFor"), QStringLiteral("TermoGar"),
                               QStringLiteral("Notas"),    QStringLiteral("ComplTec"),  QStringLiteral("PlanoPin")};
    return l;
}

// A number or version a file name may hold: letters, digits and "-" only.
bool parteValida(const QString& s)
{
    // The pattern must cover the whole string; unanchored, "../x" would pass on its last letter
    // alone. Dots and slashes are excluded because the part goes into a path, and an empty string
    // fails because at least one character is required.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9-]+")));
    return re.match(s).hasMatch();
}

// The entry of `dir` named `nome` regardless of case (the exact spelling first); empty when none.
QString entradaSemCaixa(const QDir& dir, const QString& nome, QDir::Filters filtro)
{
    if (!dir.exists())
        return {};
    const QFileInfo exato(dir.filePath(nome));
    if (((filtro & QDir::Dirs) && exato.isDir()) || ((filtro & QDir::Files) && exato.isFile()))
        return nome;
    // Hidden and system entries are listed too, so a file with such an attribute is not taken for
    // absent. When several spellings differ only in case, the sorting makes the choice the same
    // each time.
    const QStringList nomes = dir.entryList(filtro | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : nomes)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

// True when `caminho` (which exists) resolves inside the folder `base` (canonical path).
bool dentroDe(const QString& base, const QString& caminho)
{
    // The canonical path follows links and removes "..", and is empty for a path that does not
    // exist, which then counts as outside. The added '/' keeps a neighbour such as "/textos2/a"
    // from passing for a base of "/textos".
    const QString c = QFileInfo(caminho).canonicalFilePath();
    return !c.isEmpty() && c.startsWith(base + QLatin1Char('/'));
}

// The texts folder resolved: its canonical path and the sub-folder of a kind of text.
struct Local {
    // Nenhuma with an empty pasta means that the folder is not there, which is no error for a
    // read. With cria, success comes with pasta filled.
    FalhaTexto falha = FalhaTexto::Nenhuma;
    QString base;    // canonical texts folder (empty when it does not exist and was not created)
    QString pasta;   // the sub-folder (canonical; empty when it does not exist and was not created)
};

// Finds (or, with `cria`, creates) the texts folder and its sub-folder `sub`.
Local localiza(const QString& pasta, const QString& sub, bool cria)
{
    Local l;
    if (pasta.trimmed().isEmpty()) {
        // Without a texts folder there is nothing to read; only a save needs one.
        if (cria)
            l.falha = FalhaTexto::SemPasta;
        return l;
    }
    if (!QFileInfo(pasta).isDir()) {
        if (!cria)
            return l;
        if (!QDir().mkpath(pasta)) {
            l.falha = FalhaTexto::SemPasta;
            return l;
        }
    }
    l.base = QFileInfo(pasta).canonicalFilePath();
    if (l.base.isEmpty()) {
        l.falha = FalhaTexto::SemPasta;
        return l;
    }
    const QDir base(l.base);
    // An existing "notas" is used as it is, so a file system that tells case apart does not get a
    // second folder beside it.
    QString nome = entradaSemCaixa(base, sub, QDir::Dirs);
    if (nome.isEmpty()) {
        if (!cria)
            return l;
        nome = sub;
        if (!base.mkdir(nome)) {
            l.falha = FalhaTexto::SemPasta;
            return l;
        }
    }
    const QString caminho = base.filePath(nome);
    // Checked only once the folder exists, since a missing path has no canonical form. It catches
    // a sub-folder that is a link to somewhere else.
    if (!dentroDe(l.base, caminho)) {
        l.falha = FalhaTexto::ForaDaPasta;
        return l;
    }
    l.pasta = QFileInfo(caminho).canonicalFilePath();
    return l;
}

// Checks a key before any path is built from it: its characters, then its PROPOSTA row.
FalhaTexto confereChave(const QSqlDatabase& db, const ChaveProposta& chave)
{
    if (!parteValida(chave.numero) || !parteValida(chave.versao))
        return FalhaTexto::ChaveInvalida;
    // The key travels as bound values, not as part of the SQL text. A result that is not a number
    // converts to 0 and so counts as no such proposal.
    const QVariant n = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                  {chave.numero, chave.versao});
    return n.toLongLong() > 0 ? FalhaTexto::Nenhuma : FalhaTexto::PropostaInexistente;
}

// Versions compare as numbers when both are whole numbers, else as texts.
int comparaVersoes(const QString& a, const QString& b)
{
    // As numbers 2 comes before 10, while as texts "10" would come before "2". Mixing both rules
    // can run in a circle: 10 is above 9 as a number, "9" above "1A" as text, and "1A" above "10"
    // as text.
    bool okA = false, okB = false;
    const qlonglong na = a.toLongLong(&okA);
    const qlonglong nb = b.toLongLong(&okB);
    if (okA && okB)
        return na < nb ? -1 : (na > nb ? 1 : 0);
    return QString::compare(a, b, Qt::CaseSensitive);
}

// The stored versions of `numero` earlier than `versao`, newest first.
QStringList versoesAnteriores(const QSqlDatabase& db, const ChaveProposta& chave)
{
    QStringList anteriores;
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT VERSAO_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? "
                                                  "ORDER BY VERSAO_PROPOSTA"),
                               {chave.numero});
        while (q.next()) {
            const QString v = q.value(0).toString();
            // A stored version with other characters is passed over, because each version taken
            // here becomes part of a file name.
            if (parteValida(v) && comparaVersoes(v, chave.versao) < 0 && !anteriores.contains(v))
                anteriores << v;
        }
    }
    // Picked one by one (the mixed order of numbers and texts need not be a strict ordering).
    QStringList ordem;
    while (!anteriores.isEmpty()) {
        // Takes the highest remaining version on each pass: from 1, 10, 2 it draws 10, then 2,
        // then 1. A standard sort must not be given comparaVersoes, as it requires a consistent
        // ordering.
        qsizetype melhor = 0;
        for (qsizetype i = 1; i < anteriores.size(); ++i)
            if (comparaVersoes(anteriores[melhor], anteriores[i]) < 0)
                melhor = i;
        ordem << anteriores.takeAt(melhor);
    }
    return ordem;
}

// The bytes of a file; none when it cannot be read.
std::optional<QByteArray> leConteudo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    // readAll returns what it got before a failure, so without this test part of a file would pass
    // for the whole. An empty file is a valid result here and differs from none.
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// The text of `arquivo` from its bytes as read (none: they could not be).
TextoLido textoDosBytes(const QString& arquivo, const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return {FalhaTexto::Leitura, std::nullopt, arquivo, {}};
    // An empty file is also reported as unreadable, since it lacks the RTF opening.
    bool ok = false;
    rtf::Documento doc = rtf::le(*bytes, &ok);
    if (!ok)
        return {FalhaTexto::Leitura, std::nullopt, arquivo, {}};
    return {FalhaTexto::Nenhuma, std::move(doc), arquivo, {}};
}

TextoLido leRtf(const QString& arquivo)
{
    // The bytes are not kept for a later comparison, so this suits files that gravaTexto will not
    // be asked to save.
    return textoDosBytes(arquivo, leConteudo(arquivo));
}

// Writes `bytes` to `arquivo` through a temporary file beside it, renamed into place.
bool gravaBytes(const QString& arquivo, const QByteArray& bytes)
{
    // The old file stays in place until commit renames the new one over it, so a failure on the
    // way leaves the previous text whole.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short or failed write must not be committed; after cancelWriting, commit throws the
    // temporary file away.
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

QString nomeArquivo(TextoProposta t, const QString& numero, const QString& versao = {})
{
    // ComplCom with number 1234 and version 2 gives "ComplCom_1234_2.rtf", and without a version
    // "ComplCom_1234.rtf".
    QString n = radical(t) + QLatin1Char('_') + numero;
    if (!versao.isEmpty())
        n += QLatin1Char('_') + versao;
    return n + QStringLiteral(".rtf");
}

} // namespace

Mensagem mensagemFalhaTexto(FalhaTexto f, TextoProposta t, const ChaveProposta& chave)
{
    Mensagem m;
    switch (f) {
    case FalhaTexto::Nenhuma:
        // Returns at once, because there is no text here to fill with values.
        return {};
    case FalhaTexto::ChaveInvalida:
        m = Mensagem("O texto \"%1\" não foi lido nem gravado: o número \"%2\" e a versão \"%3\" da proposta "
                     "devem ter só letras, algarismos e \"-\".");
        break;
    case FalhaTexto::PropostaInexistente:
        m = Mensagem("O texto \"%1\" não foi lido nem gravado: a proposta %2 versão %3 não existe.");
        break;
    case FalhaTexto::ForaDaPasta:
        m = Mensagem("O arquivo do texto \"%1\" da proposta %2 versão %3 ficaria fora da pasta de textos; "
                     "nada foi lido nem gravado.");
        break;
    case FalhaTexto::SemPasta:
        m = Mensagem("A pasta de textos não está configurada ou não pôde ser criada; o texto \"%1\" da proposta "
                     "%2 versão %3 não foi lido nem gravado.");
        break;
    case FalhaTexto::Leitura:
        m = Mensagem("O arquivo do texto \"%1\" da proposta %2 versão %3 não pôde ser lido ou não é um texto RTF.");
        break;
    case FalhaTexto::Gravacao:
        m = Mensagem("O texto \"%1\" da proposta %2 versão %3 não pôde ser gravado; o arquivo anterior "
                     "ficou como estava.");
        break;
    case FalhaTexto::Alterado:
        m = Mensagem("Nada foi gravado: outra gravação alterou o texto \"%1\" da proposta %2 versão %3 depois que "
                     "este editor o leu; o seu texto continua no editor, e abrir o texto de novo mostra o que está "
                     "gravado.");
        break;
    case FalhaTexto::Criado:
        m = Mensagem("Nada foi gravado: outra gravação criou o texto \"%1\" da proposta %2 versão %3 depois que "
                     "este editor o leu; o seu texto continua no editor, e abrir o texto de novo mostra o que está "
                     "gravado.");
        break;
    case FalhaTexto::Excluido:
        m = Mensagem("Nada foi gravado: outra gravação excluiu o texto \"%1\" da proposta %2 versão %3 depois que "
                     "este editor o leu; o seu texto continua no editor, e abrir o texto de novo mostra o que está "
                     "gravado.");
        break;
    }
    // Every message above uses the same order, %1 for the text's name, %2 for the number and %3
    // for the version, and a new one has to keep it.
    return m.termo(nomeTexto(t)).arg(chave.numero).arg(chave.versao);
}

QString subpastaTexto(TextoProposta t)
{
    switch (t) {
    case TextoProposta::ComplCom: return QStringLiteral("ComplCom");
    case TextoProposta::EscopoFor: return QStringLiteral("EscopoFor");
    case TextoProposta::TermoGar: return QStringLiteral("TermoGar");
    // Both kinds share one folder, as do the four painting plans below; the start of the file name
    // tells them apart.
    case TextoProposta::Notas1:
    case TextoProposta::Notas2: return QStringLiteral("Notas");
    case TextoProposta::ComplTec: return QStringLiteral("ComplTec");
    case TextoProposta::PlanoPinHV1:
    case TextoProposta::PlanoPinHV2:
    case TextoProposta::PlanoPinB:
    case TextoProposta::PlanoPinS: return QStringLiteral("PlanoPin");
    }
    return {};
}

TextoLido leTexto(const QSqlDatabase& db, const QString& pasta, TextoProposta t, const ChaveProposta& chave)
{
    if (const FalhaTexto f = confereChave(db, chave); f != FalhaTexto::Nenhuma)
        return {f, std::nullopt, {}, {}};
    const Local l = localiza(pasta, subpastaTexto(t), false);
    if (l.falha != FalhaTexto::Nenhuma)
        return {l.falha, std::nullopt, {}, {}};
    // No folder yet means no text yet, so the result is an empty one and not a failure.
    if (l.pasta.isEmpty())
        return {};

    // The names in order of preference. For version 3 with versions 1 and 2 stored, they are the
    // files of 3, 2 and 1, then the one without a version.
    QStringList nomes{nomeArquivo(t, chave.numero, chave.versao)};
    for (const QString& v : versoesAnteriores(db, chave))
        nomes << nomeArquivo(t, chave.numero, v);
    nomes << nomeArquivo(t, chave.numero);

    const QDir dir(l.pasta);
    // The first file that exists decides. If it cannot be read, that is reported and no older text
    // is shown in its place, which the user could otherwise take for the current one.
    for (const QString& nome : nomes) {
        const QString achado = entradaSemCaixa(dir, nome, QDir::Files);
        if (achado.isEmpty())
            continue;
        const QString caminho = dir.filePath(achado);
        if (!dentroDe(l.base, caminho))
            return {FalhaTexto::ForaDaPasta, std::nullopt, {}, {}};
        // The version's own file is kept as read (its bytes, once), for its save to compare.
        const std::optional<QByteArray> bytes = leConteudo(caminho);
        TextoLido lido = textoDosBytes(caminho, bytes);
        // Only the version's own file fills proprio. For a text taken from an earlier version it
        // stays without content, which tells the later save that this version had no file yet.
        if (lido.falha == FalhaTexto::Nenhuma && nome == nomes.front())
            lido.proprio.conteudo = *bytes;
        return lido;
    }
    return {};
}

FalhaTexto gravaTexto(const QSqlDatabase& db, const QString& pasta, TextoProposta t, const ChaveProposta& chave,
                      const rtf::Documento& texto, const ArquivoLido& lido, ArquivoLido* gravado)
{
    // The steps depend on their order: the key is checked before it enters a path, the path before
    // the lock file is created beside it, and the lock is held before the file is compared and
    // written.
    if (const FalhaTexto f = confereChave(db, chave); f != FalhaTexto::Nenhuma)
        return f;
    const Local l = localiza(pasta, subpastaTexto(t), true);
    if (l.falha != FalhaTexto::Nenhuma)
        return l.falha;

    const QDir dir(l.pasta);
    const QString nome = nomeArquivo(t, chave.numero, chave.versao);
    // Folders are included so that one bearing the file's name is noticed and refused further
    // down, not taken for a missing file.
    const QString achado = entradaSemCaixa(dir, nome, QDir::Files | QDir::Dirs);
    const QString caminho = QDir::cleanPath(dir.filePath(achado.isEmpty() ? nome : achado));
    // An existing entry is resolved through its links. A new file has no canonical path yet, so
    // its cleaned path is compared as text with the canonical base.
    if (!achado.isEmpty() ? !dentroDe(l.base, caminho) : !caminho.startsWith(l.base + QLatin1Char('/')))
        return FalhaTexto::ForaDaPasta;

    // Another workstation's save of this file waits for this one (and this one for it) between the
    // comparison and the write; a lock left by a program that ended is taken over after a while.
    QLockFile trava(caminho + QStringLiteral(".lock"));
    // Times are in milliseconds: a lock older than 30 seconds may be taken over, and a save waits
    // up to 10 seconds before it gives up. The lock is released when the function returns, on
    // whichever path.
    trava.setStaleLockTime(30000);
    if (!trava.tryLock(10000))
        return FalhaTexto::Gravacao;

    // The file as it is now against the file as the editor read it.
    ArquivoLido agora;
    // Read only once the lock is held; otherwise two stations could both find the file unchanged
    // and the later write would erase the earlier one.
    if (QFileInfo(caminho).isFile()) {
        agora.conteudo = leConteudo(caminho);
        // A file that exists but cannot be read must not pass for a missing one, or the comparison
        // below would report it as deleted.
        if (!agora.conteudo)
            return FalhaTexto::Gravacao;
    } else if (!achado.isEmpty()) {
        return FalhaTexto::Gravacao;  // a folder of that name
    }
    // Content and presence both count. No file then and one now is Criado, two different contents
    // are Alterado, and a file that has gone is Excluido. With no file either time they are equal,
    // and the first save goes ahead.
    if (agora != lido) {
        if (!lido.conteudo)
            return FalhaTexto::Criado;
        return agora.conteudo ? FalhaTexto::Alterado : FalhaTexto::Excluido;
    }
    const QByteArray bytes = rtf::escreve(texto);
    // When the bytes are already the same, the file is left untouched and the save still succeeds.
    if (agora.conteudo != bytes && !gravaBytes(caminho, bytes))
        return FalhaTexto::Gravacao;
    // The editor needs these bytes for its next save; comparing with the older ones would make its
    // own change look like another station's. On failure gravado is left as it was.
    if (gravado)
        gravado->conteudo = bytes;
    return FalhaTexto::Nenhuma;
}

std::optional<Mensagem> pastaInacessivel(const QString& pasta, bool gravar)
{
    // An unset folder is not reported here; localiza treats it as nothing to read, or as SemPasta
    // on a save.
    if (pasta.trimmed().isEmpty())
        return std::nullopt;
    const QFileInfo info(pasta);
    const QString nome = QDir::toNativeSeparators(pasta);
    // The tests go from the general to the particular, so the message names the first cause.
    // Unlike a save, which creates a missing folder, this function only looks.
    if (!info.isDir())
        return Mensagem("A pasta de textos \"%1\" não existe ou não está ao alcance desta estação; nada foi lido nem "
                        "gravado, e o texto continua na tela.")
            .arg(nome);
    // On a folder, the execute permission is the right to reach the files inside it.
    if (!info.isReadable() || !info.isExecutable())
        return Mensagem("A pasta de textos \"%1\" não pode ser lida por esta estação; nada foi lido nem gravado, e o "
                        "texto continua na tela.")
            .arg(nome);
    if (gravar && !info.isWritable())
        return Mensagem("A pasta de textos \"%1\" não pode ser gravada por esta estação; o texto não foi gravado e "
                        "continua na tela.")
            .arg(nome);
    return std::nullopt;
}

QString arquivoPadrao(const QString& pasta, TextoProposta t, int indice, quint8 idioma)
{
    QString nome;
    // Each kind has its own range: 0 to 7 for ComplCom, 0 to 2 for the next two, and an empty
    // result for the notes, which have no default text. The remaining kinds have a single default
    // and ignore the index.
    switch (t) {
    case TextoProposta::ComplCom:
        if (indice < 0 || indice > 7)
            return {};
        nome = QStringLiteral("Padrao_ComplCom%1").arg(indice);
        break;
    case TextoProposta::EscopoFor:
    case TextoProposta::TermoGar:
        if (indice < 0 || indice > 2)
            return {};
        nome = QStringLiteral("Padrao_%1%2").arg(radical(t)).arg(indice);
        break;
    case TextoProposta::Notas1:
    case TextoProposta::Notas2:
        return {};
    default:
        nome = QStringLiteral("Padrao_") + radical(t);
        break;
    }
    // EscopoFor with index 1 and language 2 gives "Padrao_EscopoFor1_EN.rtf"; values other than 1
    // and 2 add no suffix.
    if (idioma == 1)
        nome += QStringLiteral("_ES");
    else if (idioma == 2)
        nome += QStringLiteral("_EN");
    nome += QStringLiteral(".rtf");
    if (pasta.trimmed().isEmpty())
        return {};

    const QDir base(pasta);
    const QString sub = subpastaTexto(t);
    const QString subAchada = entradaSemCaixa(base, sub, QDir::Dirs);
    const QDir dir(base.filePath(subAchada.isEmpty() ? sub : subAchada));
    const QString achado = entradaSemCaixa(dir, nome, QDir::Files);
    // Without a matching file the expected name is returned, so a path from here does not prove
    // that the file exists.
    return QDir::cleanPath(dir.filePath(achado.isEmpty() ? nome : achado));
}

bool instalaPadroes(const QString& pasta)
{
    // Has to run before the ":/rtf/" paths are listed below, since it makes sure that the
    // resources are registered.
    iniciaRecursosRtf();
    bool ok = true;
    for (const QString& sub : subpastas()) {
        const Local l = localiza(pasta, sub, true);
        if (l.falha != FalhaTexto::Nenhuma) {
            // A failure is remembered, but the remaining folders are still filled.
            ok = false;
            continue;
        }
        const QDir dir(l.pasta);
        QDirIterator it(QStringLiteral(":/rtf/") + sub, {QStringLiteral("*.rtf")}, QDir::Files);
        while (it.hasNext()) {
            const QFileInfo origem(it.next());
            // Whatever already bears the name, in any case, is left alone. Default texts edited on
            // site therefore survive, and a repeated call adds only those that are missing.
            if (!entradaSemCaixa(dir, origem.fileName(), QDir::Files | QDir::Dirs).isEmpty())
                continue;
            QFile f(origem.filePath());
            if (!f.open(QIODevice::ReadOnly) || !gravaBytes(dir.filePath(origem.fileName()), f.readAll()))
                ok = false;
        }
    }
    return ok;
}

TextoLido leArquivo(const QString& arquivo)
{
    // Here a missing file is a failure, while leTexto treats it as no text. The path is used as
    // given, without the key and folder checks of the proposal texts.
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return {FalhaTexto::Leitura, std::nullopt, arquivo, {}};
    return leRtf(arquivo);
}

} // namespace vortiga::documentos
