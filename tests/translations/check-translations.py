#!/usr/bin/env python3
"""Every text of the program is translated in every language, and nothing more.

Brings copies of translations/skerrow_<language>.ts up to date with the sources (the project's own
scripts/translations, which runs lupdate), then fails, naming each, for a message that is
unfinished (a new text of the program, or one not translated yet), one the program no longer has,
a translation whose %1, %2... differ from its source's, and a menu text whose translation lost its
accelerator (&).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%(\d)')


def text_of(element):
    """The element's text with lupdate's <byte value="xd"/> read back as a carriage return."""
    if element is None:
        return ''
    text = element.text or ''
    for part in element:
        text += ('\r' if part.get('value') == 'xd' else '') + (part.tail or '')
    return text


def accelerated(text):
    """Whether the text marks a key for its menu item or control: "&Game", not "row & column"."""
    return re.search(r'&\w', text.replace('&&', '')) is not None


def problems_of(path):
    found = []
    for context in ET.parse(path).getroot().findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            source = text_of(message.find('source'))
            translation_element = message.find('translation')
            translation = text_of(translation_element)
            kind = translation_element.get('type') if translation_element is not None else 'unfinished'
            where = f'{name} | {source!r}'
            if kind in ('vanished', 'obsolete'):
                found.append(f'no longer in the program: {where}')
            elif kind == 'unfinished' or not translation:
                found.append(f'unfinished: {where}')
            elif sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(translation))):
                found.append(f'other placeholders than its source: {where} -> {translation!r}')
            elif accelerated(source) != accelerated(translation):
                found.append(f'accelerator lost or added: {where} -> {translation!r}')
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--root', required=True, help='the project folder')
    parser.add_argument('--lupdate', required=True, help="the toolkit's lupdate")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as copies:
        subprocess.run([os.path.join(args.root, 'scripts', 'translations'), '--into', copies], check=True,
                       env=dict(os.environ, LUPDATE=args.lupdate))
        files = sorted(f for f in os.listdir(copies) if f.endswith('.ts'))
        if not files:
            print('no translations found')
            return 1
        failed = False
        for file in files:
            problems = problems_of(os.path.join(copies, file))
            count = len(ET.parse(os.path.join(copies, file)).getroot().findall('context/message'))
            print(f'{file}: {count} messages, {len(problems)} to do')
            for problem in problems:
                print(f'  {problem}')
            failed = failed or bool(problems)
    if failed:
        print('run scripts/translations and translate what it marks unfinished in translations/')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
