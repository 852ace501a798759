// The decimal separator of the browser's language (navigator.language): for the common languages from the table
// below, as their number formats write 1.5, because the first use of Intl.NumberFormat in a page loads its locale
// data (tens of milliseconds of the start-up); any other language asks Intl.NumberFormat. The table is checked
// against the browser's own number formats (tests/web). Returns the character's code; '.' (46) outside a browser or
// where the separator is not one ASCII character.
var ZeltaDecimalSeparators = {
    'en': '.', 'en-us': '.', 'en-gb': '.', 'en-ca': '.', 'en-au': '.', 'en-in': '.', 'en-nz': '.', 'en-ie': '.',
    'pt': ',', 'pt-br': ',', 'pt-pt': ',',
    'es': ',', 'es-es': ',', 'es-ar': ',', 'es-mx': '.', 'es-419': '.',
    'fr': ',', 'fr-fr': ',', 'fr-ca': ',', 'de': ',', 'de-de': ',', 'de-at': ',', 'de-ch': '.',
    'it': ',', 'it-it': ',', 'nl': ',', 'nl-nl': ',', 'ru': ',', 'ru-ru': ',', 'pl': ',', 'pl-pl': ',',
    'ja': '.', 'ja-jp': '.', 'zh': '.', 'zh-cn': '.', 'zh-tw': '.', 'ko': '.', 'ko-kr': '.',
};

function zeltaNumberFormatDecimalSeparator(language) {
    var parts = new Intl.NumberFormat(language).formatToParts(1.5);
    for (var i = 0; i < parts.length; ++i)
        if (parts[i].type === 'decimal')
            return parts[i].value;
    return '.';
}

function zeltaDecimalSeparator(language) {
    if (!language)
        return 46;
    var separator = ZeltaDecimalSeparators[String(language).toLowerCase()];
    if (separator === undefined) {
        try {
            separator = zeltaNumberFormatDecimalSeparator(language);
        } catch (error) {
            // A language tag the number format does not take: the default.
            separator = '.';
        }
    }
    return separator.length === 1 && separator.charCodeAt(0) < 128 ? separator.charCodeAt(0) : 46;
}

